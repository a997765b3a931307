/*
 * Turns a folder session's settings into one line of text and back. GetFolderSessionString
 * collects the fields in a fixed order and joins them; ReadFolderSessionString has SplitFields cut
 * the text and takes the fields one after another through a FieldReader, so position alone ties a
 * value to its setting. Writer, reader and FolderSessionFieldCount therefore have to change
 * together. The mode, third in the line, decides whether a third path follows the first two.
 */
#include "newsessions/model/FolderSessionString.h"

#include "common/UuidText.h"
#include "diff/stTMSIgnoreOptions.h"
#include "newsessions/model/CSessionSettings.h"
#include "services/CompareModes.h"
#include "sessions/SessionFields.h"

#include <wx/intl.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr wxChar kSeparator = ';';

wxString Bool(bool on)
{
    return on ? "true" : "false";
}

// Exactly 1 counts as on; any other value, 2 or -1 included, is written as "false".
wxString Flag(int value)
{
    return Bool(value == 1);
}

wxString Number(long value)
{
    return wxString::Format("%ld", value);
}

wxString PathText(const CSessionSettings& settings, int pane)
{
    // A pane that stands for no path is stored as an empty field, so the fields after it keep
    // their positions.
    const PathObject path = settings.GetComparePath(pane);
    return path.m_noPath ? wxString() : path.m_path;
}

// The name without the display texts of panes that stand for no path.
wxString EditedName(const CSessionSettings& settings)
{
    wxString name = settings.GetSessionName();
    const PathObject first = settings.GetComparePath(1);
    if (first.m_noPath && !first.m_displayPath.empty())
        name.Replace(first.m_displayPath, "");
    for (int pane : {2, 3}) {
        const PathObject path = settings.GetComparePath(pane);
        if (!path.m_noPath)
            continue;
        // A name "left|(none)" whose second pane displays "(none)" loses the bar at index 4, then
        // the display text, and ends as "left".
        const int bar = name.Find('|');
        if (bar > 0)
            name.erase(bar, 1);
        if (!path.m_displayPath.empty())
            name.Replace(path.m_displayPath, "");
        name.Trim(false);
    }
    if (name.empty())
        name = settings.GetCompareMode() == ZDX_MODE_FOLDER_3WAY ? _("Folder(3) Compare")
                                                                 : _("Folder Compare");
    return name;
}

// Hands out the fields in order. It keeps a reference, so the vector must be a named object that
// outlives it. Past the end Text gives an empty string, which Int turns into 0 and Bool into
// false.
class FieldReader
{
public:
    explicit FieldReader(const std::vector<wxString>& fields) : fields_(fields) {}
    wxString Text() { return next_ < fields_.size() ? fields_[next_++] : wxString(); }
    int Int() { return std::atoi(Text().utf8_str()); }
    bool Bool() { return Text().CmpNoCase("true") == 0; }
    int FlagValue() { return Bool() ? 1 : 0; }

private:
    const std::vector<wxString>& fields_;
    size_t next_ = 0;
};

// The plain reading, or the escaped one when the string was written escaped.
std::vector<wxString> SplitFields(const wxString& text)
{
    std::vector<wxString> plain = SplitPlain(text, kSeparator);
    std::vector<wxString> escaped = SplitEscaped(text, kSeparator);
    // The escaped reading is used only when its count differs from the plain one and is what its
    // own third field asks for: 37 fields for ZDX_MODE_FOLDER_3WAY, 36 otherwise. With fewer than
    // three fields there is no mode to look up.
    if (escaped.size() < 3 || escaped.size() == plain.size())
        return plain;
    const int mode = std::atoi(escaped[2].utf8_str());
    return escaped.size() == FolderSessionFieldCount(mode) ? escaped : plain;
}

} // namespace

size_t FolderSessionFieldCount(int mode)
{
    // Five leading fields and the 31 of the writer's array make 36; the third path makes 37.
    // SplitFields turns the escaped reading down when this number is off.
    return mode == ZDX_MODE_FOLDER_3WAY ? 37 : 36;
}

wxString GetFolderSessionString(CSessionSettings& settings)
{
    if (settings.GetSessionUUID().empty())
        settings.SetSessionUUID(orv::GenerateUUID());
    const int mode = settings.GetCompareMode();
    const bool threeWay = mode == ZDX_MODE_FOLDER_3WAY;
    std::vector<wxString> fields{settings.GetSessionUUID(), EditedName(settings), Number(mode),
                                 PathText(settings, 1), PathText(settings, 2)};
    if (threeWay)
        fields.push_back(PathText(settings, 3));
    wxString filter = settings.GetDirCompIgnoreFilter();
    filter.Replace(";", "/");
    stTMSIgnoreOptions ignore;
    settings.GetTMSIgnoreOptions(ignore);
    // The order of this array is the format. "false", "0" and the three empty texts are fixed
    // fillers: the reader skips the first two and puts the other three into the panes' m_aux2.
    const wxString more[] = {Number(settings.GetFMSCompareMode()),
                             Bool(settings.GetTextModeCompareResultInDirMode()),
                             Bool(settings.GetRecursive()),
                             filter,
                             Bool(settings.GetIgnoreTimestampDifferences()),
                             Number(settings.GetFilterDirHide()),
                             Bool(settings.GetDisplayRootDir()),
                             "false",
                             Bool(settings.GetOnReplaceNewerFile()),
                             Bool(settings.GetRefreshAfterMerge()),
                             "0",
                             Flag(ignore.m_ignoreBlankLines),
                             Flag(ignore.m_ignoreWhiteSpace),
                             Flag(ignore.m_ignoreCase),
                             Flag(ignore.m_ignoreLineTerminators),
                             ignore.m_linesStartingWith,
                             ignore.m_linesContaining,
                             ignore.m_linesEndingWith,
                             ignore.m_ignoreFromText,
                             ignore.m_ignoreToText,
                             Number(ignore.m_ignoreFirstLines),
                             Number(ignore.m_ignoreLastLines),
                             Number(settings.GetShowMode()),
                             wxString(),
                             wxString(),
                             wxString(),
                             settings.GetColumnsData(1),
                             settings.GetColumnsData(2),
                             threeWay ? settings.GetColumnsData(3) : wxString(),
                             Number(settings.GetFMSCompareMode()),
                             Number(settings.GetUseCRC() ? 1 : 0)};
    fields.insert(fields.end(), std::begin(more), std::end(more));
    return JoinEscapedWhenNeeded(fields, kSeparator);
}

void ReadFolderSessionString(const wxString& text, CSessionSettings& settings)
{
    if (text.empty())
        return;
    const std::vector<wxString> fields = SplitFields(text);
    FieldReader in(fields);
    settings.SetSessionUUID(in.Text());
    settings.SetSessionName(in.Text());
    const int mode = in.Int();
    settings.SetCompareMode(mode);
    const int panes = mode == ZDX_MODE_FOLDER_3WAY ? 3 : 2;
    for (int pane = 1; pane <= panes; ++pane)
        settings.GetComparePathPointer(pane)->m_path = in.Text();
    settings.SetFMSCompareMode(in.Int());
    settings.SetTextModeCompareResultInDirMode(in.Bool());
    settings.SetRecursive(in.Bool());
    wxString filter = in.Text();
    filter.Replace("/", ";");
    settings.SetDirCompIgnoreFilter(filter);
    settings.SetIgnoreTimestampDifferences(in.Bool());
    settings.SetFilterDirHide(in.Int());
    settings.SetDisplayRootDir(in.Bool());
    // Steps over the writer's constant "false"; without this call every later field would be read
    // one place too early.
    in.Text();
    settings.SetOnReplaceNewerFile(in.Bool());
    settings.SetRefreshAfterMerge(in.Bool());
    in.Text();
    stTMSIgnoreOptions ignore;
    ignore.m_ignoreBlankLines = in.FlagValue();
    // The line holds one flag for both members, taken from m_ignoreWhiteSpace when it is written.
    ignore.m_ignoreWhiteSpace = ignore.m_ignoreTabs = in.FlagValue();
    ignore.m_ignoreCase = in.FlagValue();
    ignore.m_ignoreLineTerminators = in.FlagValue();
    ignore.m_linesStartingWith = in.Text();
    ignore.m_linesContaining = in.Text();
    ignore.m_linesEndingWith = in.Text();
    ignore.m_ignoreFromText = in.Text();
    ignore.m_ignoreToText = in.Text();
    ignore.m_ignoreFirstLines = in.Int();
    ignore.m_ignoreLastLines = in.Int();
    settings.SetTMSIgnoreOptions(ignore);
    settings.SetShowMode(in.Int());
    for (int pane = 1; pane <= 3; ++pane)
        settings.GetComparePathPointer(pane)->m_aux2 = in.Text();
    settings.SetColumnsData(1, in.Text());
    settings.SetColumnsData(2, in.Text());
    // Taken from the line in every mode, since the writer leaves an empty field here for two
    // panes; skipping it would make the next call read the wrong field.
    const wxString third = in.Text();
    if (mode == ZDX_MODE_FOLDER_3WAY)
        settings.SetColumnsData(3, third);
    // The line carries this value twice, and this later one stands.
    settings.SetFMSCompareMode(in.Int());
    settings.SetUseCRC(in.Int() != 0);
}
