/*
 * Maps a path, or a type code together with a path, to an ArchiveKind and answers which group a
 * kind belongs to. ArchiveKindOfSide falls back on ArchiveKindOfPath when the code names no zip,
 * jar or rar.
 */
#include "ArchivesModule/ArchiveKind.h"

#include "files/ArchiveKinds.h"

namespace {

struct KindText
{
    const char* text;
    ArchiveKind kind;
};

const KindText kKindTexts[] = {
    {"tar", ArchiveKind::Tar},    {"tar.gz", ArchiveKind::TarGz}, {"tgz", ArchiveKind::TarGz},
    {"gz", ArchiveKind::Gz},      {"bz2", ArchiveKind::Bz2},      {"tar.bz2", ArchiveKind::TarBz2},
    {"tbz", ArchiveKind::TarBz2}, {"tb2", ArchiveKind::TarBz2},   {"zip", ArchiveKind::Zip},
    {"jar", ArchiveKind::Jar},    {"rar", ArchiveKind::Rar},
};

} // namespace

ArchiveKind ArchiveKindOfPath(const wxString& path)
{
    const wxString fileName = path.AfterLast('/');
    wxString text = fileName.Find('.') == wxNOT_FOUND ? wxString() : fileName.AfterFirst('.');
    GetArchiveExtension(path, text);
    // The whole text must match, not its end: "tar.gz" is found as such and never taken for "gz".
    for (const KindText& known : kKindTexts)
        if (text.IsSameAs(known.text, false))
            return known.kind;
    return ArchiveKind::Other;
}

ArchiveKind ArchiveKindOfSide(std::uint64_t typeCode, const wxString& path)
{
    if (IsZipArchive(typeCode))
        return ArchiveKind::Zip;
    if (IsJarArchive(typeCode))
        return ArchiveKind::Jar;
    if (IsRarArchive(typeCode))
        return ArchiveKind::Rar;
    // The path goes before the tar codes because it is more exact: x.tbz with a tar code is
    // TarBz2. A path naming another kind, such as x.zip, does not count here, and the code
    // decides.
    const ArchiveKind byPath = ArchiveKindOfPath(path);
    if (IsTarFamily(byPath) || IsSingleFileKind(byPath))
        return byPath;
    if (IsTarArchive(typeCode))
        return ArchiveKind::Tar;
    if (IsTarGZArchive(typeCode))
        return ArchiveKind::TarGz;
    if (IsTarBZArchive(typeCode))
        return ArchiveKind::TarBz2;
    return ArchiveKind::Other;
}

bool IsTarFamily(ArchiveKind kind)
{
    return kind == ArchiveKind::Tar || kind == ArchiveKind::TarGz || kind == ArchiveKind::TarBz2;
}

bool IsSingleFileKind(ArchiveKind kind)
{
    return kind == ArchiveKind::Gz || kind == ArchiveKind::Bz2;
}

bool IsZipFamily(ArchiveKind kind)
{
    return kind == ArchiveKind::Zip || kind == ArchiveKind::Jar;
}

bool IsRewritableKind(ArchiveKind kind)
{
    return kind == ArchiveKind::Tar || kind == ArchiveKind::TarGz || IsSingleFileKind(kind) ||
           IsZipFamily(kind);
}

wxString SingleFileEntryName(const wxString& archivePath)
{
    const wxString fileName = archivePath.AfterLast('/');
    // Without a dot BeforeLast would return nothing, so the name is kept whole. notes.txt.gz gives
    // notes.txt, while .gz gives an empty name, which ArchiveReader::Next refuses.
    return fileName.Find('.', true) == wxNOT_FOUND ? fileName : fileName.BeforeLast('.');
}
