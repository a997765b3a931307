/*
 * Checks names and sizes typed as text, splits paths, formats permissions and copy names, and
 * decides whether the ignore options drop a file. Paths are compared as written, character by
 * character, so links and ".." are not resolved. The system folder and Trash tests both rest on
 * IsInsideFolder.
 */
#include "duplicates/zdxFDUtils.h"

#include "Config/NativePath.h"
#include "platform/UserFolders.h"

#include <wx/intl.h>

namespace {

constexpr size_t kNameLimit = 256;
const wchar_t kSystemFolder[] = L"/etc";

// Dots are passed over until another character is seen, so ".." gives '.' while ".a" gives 0.
// Control characters below 32 are refused whatever the forbidden list holds.
int CheckName(const wxString& name, const wxString& forbidden)
{
    if (name.empty() || name.length() >= kNameLimit)
        return -1;
    bool onlyDots = true;
    for (wxUniChar c : name) {
        if (c == '.')
            continue;
        onlyDots = false;
        if (c < 32 || forbidden.Find(c) != wxNOT_FOUND)
            return static_cast<int>(c.GetValue());
    }
    return onlyDots ? '.' : 0;
}

} // namespace

// Takes digits with at most one dot: "12.5" passes, "1.2.3" and "-1" do not. Empty text passes
// too, so a caller that needs a number has to check for it.
bool zdxFDUtils::IsValidDecimal(const wxString& text)
{
    bool dot = false;
    for (wxUniChar c : text) {
        if (c >= '0' && c <= '9')
            continue;
        if (c != '.' || dot)
            return false;
        dot = true;
    }
    return true;
}

// Reads the whole part only and stops at the first other character. The bounds keep the size below
// 2^31 bytes: 2047 MB is 2146435072. A unit other than the translated KB or MB has no bound.
bool zdxFDUtils::IsValidMinMaxSize(const wxString& size, const wxString& unit)
{
    unsigned long long value = 0;
    for (wxUniChar c : size) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c.GetValue() - '0');
        // Already far above both bounds, so stopping here keeps a long row of digits from
        // overflowing without changing the answer.
        if (value > (1ULL << 40))
            break;
    }
    if (unit == _("KB"))
        return value <= 2097151;
    if (unit == _("MB"))
        return value <= 2047;
    return true;
}

int zdxFDUtils::IsValidFolderName(const wxString& name)
{
    return CheckName(name, "\"<>");
}

int zdxFDUtils::IsValidFileName(const wxString& name)
{
    return CheckName(name, "\"<>/:\\|");
}

// The octal digits are returned as a decimal number: 420 gives 4, 4 and 6 from the right, hence
// 644.
unsigned zdxFDUtils::DecimalToOctal(unsigned value)
{
    unsigned result = 0;
    for (unsigned place = 1; value; value /= 8, place *= 10)
        result += (value % 8) * place;
    return result;
}

wxString zdxFDUtils::GetFilePermissions(unsigned mode)
{
    wchar_t text[9];
    for (int group = 0; group < 3; ++group) {
        // Shifts of 6, 3 and 0 pick the owner, group and others bits, so octal 644 reads
        // "rw-r--r--". Higher mode bits are ignored.
        const unsigned bits = (mode >> (6 - 3 * group)) & 7;
        text[3 * group] = (bits & 4) ? L'r' : L'-';
        text[3 * group + 1] = (bits & 2) ? L'w' : L'-';
        text[3 * group + 2] = (bits & 1) ? L'x' : L'-';
    }
    return wxString(text, 9);
}

wxString zdxFDUtils::GetFileName(const wxString& path)
{
    return path.AfterLast('/');
}

wxString zdxFDUtils::GetParentFolderPath(const wxString& path)
{
    const int slash = path.Find('/', true);
    return slash == wxNOT_FOUND ? path : path.Left(slash);
}

// Keeps the dot in the result and expects a bare name: a dot in a folder part would count, as
// "/a.b/c" gives ".b/c".
wxString zdxFDUtils::GetExtensionFromName(const wxString& name)
{
    const int dot = name.Find('.', true);
    return dot == wxNOT_FOUND ? wxString() : name.Mid(dot);
}

wxString zdxFDUtils::GetFileNameWithoutExtension(const wxString& path)
{
    const wxString name = GetFileName(path);
    const int dot = name.Find('.', true);
    // A dot in first place starts a hidden name, not an extension, so ".profile" stays whole;
    // "a.tar.gz" becomes "a.tar".
    return dot <= 0 ? name : name.Left(dot);
}

wxString zdxFDUtils::GetParentTARPath(wxString& path)
{
    // The first match wins, so with nested archives the outer one is split off and the inner stays
    // in path. Without a match path is unchanged.
    const int at = path.Find(".tar/");
    if (at == wxNOT_FOUND)
        return wxString();
    const wxString archive = path.Left(at + 4);
    path = path.Mid(at + 5);
    if (path.EndsWith("/"))
        path.RemoveLast();
    return archive;
}

wxString zdxFDUtils::GetFileCopyName(unsigned n)
{
    if (n == 1)
        return " (copy)";
    if (n == 2)
        return " (another copy)";
    const char* suffix = "th";
    // 11, 12 and 13 keep "th" in every hundred: 21 gives "21st", but 111 gives "111th".
    if (n % 100 < 11 || n % 100 > 13) {
        if (n % 10 == 1)
            suffix = "st";
        else if (n % 10 == 2)
            suffix = "nd";
        else if (n % 10 == 3)
            suffix = "rd";
    }
    return wxString::Format(" (%u%s copy)", n, suffix);
}

bool zdxFDUtils::IsInsideFolder(const wxString& path, const wxString& folder)
{
    wxString root = folder;
    while (root.length() > 1 && root.EndsWith("/"))
        root.RemoveLast();
    if (root.empty())
        return false;
    if (path == root)
        return true;
    // The closing slash makes the match end at a component, so "/etcetera" is not inside "/etc".
    // The root already ends in one, and a second would match nothing normal.
    const wxString prefix = root == "/" ? root : root + "/";
    return path.StartsWith(prefix);
}

wxString zdxFDUtils::TrashFolder()
{
    return FromNativeBytes(zdPlatform::UserDataFolder() + "/Trash");
}

bool zdxFDUtils::IsRecyclebinPath(const wxString& path)
{
    return IsInsideFolder(path, TrashFolder());
}

bool zdxFDUtils::ApplyIgnoreOptions(const zdxDuplicateCriteria& criteria, const wxString& path,
                                    std::uint64_t size)
{
    if (criteria.m_ignoreSystemFiles == 1 && IsInsideFolder(path, kSystemFolder))
        return false;
    if (criteria.m_ignoreZeroBytes == 1 && size == 0)
        return false;
    if (criteria.m_ignoreRecyclebinFiles == 1 && IsRecyclebinPath(path))
        return false;
    return true;
}
