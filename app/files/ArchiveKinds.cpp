/*
 * Tells archives apart in two independent ways: by a type code compared for equality, and by the
 * file name searched against an ordered table of suffix rules. The two functions that answer for
 * unwritten kinds and refused merges share one path: drop a trailing slash, run the suffix search,
 * then test for tbz and tb2, which the table lacks. They differ in letter case: one lowers the
 * name first, the other searches it as it stands.
 */
#include "files/ArchiveKinds.h"

#include "files/PathEnds.h"

#include <wx/filename.h>
#include <wx/intl.h>

bool IsZipArchive(uint64_t code)
{
    return code == ZD_ARCHIVE_ZIP;
}

bool IsRarArchive(uint64_t code)
{
    return code == ZD_ARCHIVE_RAR;
}

bool IsJarArchive(uint64_t code)
{
    return code == ZD_ARCHIVE_JAR;
}

bool IsTarArchive(uint64_t code)
{
    return code == ZD_ARCHIVE_TAR;
}

bool IsTarGZArchive(uint64_t code)
{
    return code == ZD_ARCHIVE_TAR_GZ;
}

bool IsTarBZArchive(uint64_t code)
{
    return code == ZD_ARCHIVE_TAR_BZ2;
}

bool IsArchive(uint64_t code)
{
    return IsZipArchive(code) || IsRarArchive(code) || IsJarArchive(code) || IsTarArchive(code) ||
           IsTarGZArchive(code) || IsTarBZArchive(code);
}

namespace {

struct SuffixRule
{
    const char* marker;   // substring of the file name that selects the rule
    const char* compound; // suffix when the name also holds "." + compound; may be null
    const char* last;     // suffix when the name's last suffix equals it
    bool anyCase;         // the last suffix is compared ignoring letter case
};

// In order: the first rule whose marker the name contains decides.
const SuffixRule kRules[] = {
    {".gz", "tar.gz", "gz", false},  {".bz2", "tar.bz2", "bz2", false},
    {".tar", nullptr, "tar", false}, {".tgz", nullptr, "tgz", false},
    {".zip", nullptr, "zip", false}, {".rar", nullptr, "rar", true},
    {".jar", nullptr, "jar", true},
};

} // namespace

void GetArchiveExtension(const wxString& path, wxString& suffix)
{
    const wxString name = path.AfterLast('/');
    // AfterLast answers the whole string when there is no dot, so without this test a file named
    // just "zip" would count as its own suffix.
    const wxString last = name.Find('.', true) == wxNOT_FOUND ? wxString() : name.AfterLast('.');
    for (const SuffixRule& rule : kRules) {
        // The rule is settled by the marker alone. "backup.gz.zip" picks the ".gz" rule, its last
        // suffix "zip" is not "gz", so suffix stays untouched and the ".zip" rule is not tried.
        if (!name.Contains(rule.marker))
            continue;
        if (rule.compound && name.Contains(wxString(".") + rule.compound))
            suffix = rule.compound;
        else if (rule.anyCase ? last.IsSameAs(rule.last, false) : last == rule.last)
            suffix = rule.last;
        return;
    }
}

wxString UnwrittenArchiveKind(const wxString& path)
{
    // The suffix search is case-sensitive: ".TAR.BZ2" is the same kind.
    const wxString name = AddRemoveSlashes(path, 0, 0).Lower();
    wxString kind;
    GetArchiveExtension(name, kind);
    // "a.tbz" holds none of the table's markers, so kind is still empty here and is set by its
    // ending.
    for (const char* suffix : {"tbz", "tb2"})
        if (name.EndsWith(wxString(".") + suffix))
            kind = suffix;
    for (const char* unwritten : {"rar", "tar.bz2", "tbz", "tb2"})
        if (kind == unwritten)
            return kind;
    return wxString();
}

wxString UnwrittenArchiveReason(const wxString& kind)
{
    if (kind == "rar")
        return _("rar archives are only read, as no free program writes them.");
    return wxString::Format(_("%s archives are not written."), kind);
}

bool RefusesMerging(const wxString& path)
{
    const wxString name = AddRemoveSlashes(path, 0, 0);
    wxString kind;
    GetArchiveExtension(name, kind);
    for (const char* suffix : {"tbz", "tb2"})
        if (name.EndsWith(wxString(".") + suffix))
            kind = suffix;
    for (const char* refused : {"gz", "bz2", "tar.bz2", "tbz", "tb2", "rar"})
        if (kind.IsSameAs(refused, false))
            return true;
    return false;
}

wxString CreateProgresDlgArchiveCaption(const wxString& path)
{
    wxString name;
    wxString extension;
    // The name is split at its last dot only: "/x/a.tar.gz" gives "a.tar" and "gz", joined again
    // as "a.tar.gz".
    wxFileName::SplitPath(path, nullptr, &name, &extension, wxPATH_UNIX);
    return extension.empty() ? name : name + "." + extension;
}
