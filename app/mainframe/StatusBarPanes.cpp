/*
 * Turns one snapshot of a window into the status bar's texts and picture. Update picks the branch
 * by state, busy first and then text, binary or folder mode, and takes the result words and
 * picture from TextResult or SessionResult. It remembers the last window and the last picture
 * between calls, so texts of the same window carry over and an unchanged picture is not sent
 * again. Cleared must follow an emptying of the bar, or these memories would no longer match what
 * it shows.
 */
#include "mainframe/StatusBarPanes.h"

#include "sessions/stSessionSettings.h"

#include <wx/intl.h>

#include <iterator>

namespace {

enum Word
{
    kDifferent,
    kCannotOpen,
    kMatch,
    kNothing
};

// The two words of each pair of a text result and the pictures they give.
struct TextRow
{
    int code;
    Word first;
    Word second;
    int twoWay;
    int threeWay;
};

// The code is a set of bits: 1, 4 and 16 choose the first word, 2, 8 and 32 the second, and no bit
// means Different. So 9 is 1 + 8, "Cannot Open / Match", with picture 1 for two panes and 9 for
// three. 18 stands apart: it gives Nothing twice, as 48 does.
const TextRow kTextRows[] = {
    {0, kDifferent, kDifferent, 2, 12},  {1, kCannotOpen, kDifferent, 1, 8},
    {2, kDifferent, kCannotOpen, 2, 11}, {3, kCannotOpen, kCannotOpen, 1, 7},
    {4, kMatch, kDifferent, 3, 16},      {6, kMatch, kCannotOpen, 3, 15},
    {8, kDifferent, kMatch, 2, 13},      {9, kCannotOpen, kMatch, 1, 9},
    {12, kMatch, kMatch, 3, 17},         {16, kNothing, kDifferent, 4, 20},
    {18, kNothing, kNothing, 4, 22},     {24, kNothing, kMatch, 4, 21},
    {32, kDifferent, kNothing, 2, 14},   {33, kCannotOpen, kNothing, 1, 10},
    {36, kMatch, kNothing, 3, 18},       {48, kNothing, kNothing, 4, 22},
};
// Codes missing from the table, such as 5, read as Different on both sides.
const TextRow kOtherCode = {-1, kDifferent, kDifferent, 2, 12};

wxString WordText(Word word, bool interrupted)
{
    switch (word) {
    case kCannotOpen:
        return _("Cannot Open");
    case kMatch:
        return _("Match");
    case kNothing:
        return interrupted ? _("Comparison interrupted") : _("Nothing");
    default:
        return _("Different");
    }
}

// One side's byte as the offset text writes it; "NA" for a side without one.
wxString OffsetOf(std::int64_t first)
{
    return first < 0 ? wxString("NA") : wxString::Format("%llX", static_cast<long long>(first));
}

wxString LengthOf(std::int64_t first, std::int64_t last)
{
    // The last byte counts too: bytes 16 to 31 give 31 + 1 - 16 = 16.
    return first < 0 ? wxString("NA")
                     : wxString::Format("%lld", static_cast<long long>(last + 1 - first));
}

} // namespace

StatusResult StatusBarPanes::TextResult(int code, bool threeWay, bool interrupted)
{
    const TextRow* row = &kOtherCode;
    for (const TextRow& candidate : kTextRows)
        if (candidate.code == code)
            row = &candidate;
    StatusResult result;
    result.text = WordText(row->first, interrupted);
    if (threeWay)
        result.text += " / " + WordText(row->second, interrupted);
    result.picture = threeWay ? row->threeWay : row->twoWay;
    return result;
}

StatusResult StatusBarPanes::SessionResult(const StatusWindowState& state, bool binary)
{
    // The order decides when several flags are set: a failed open hides the rest, and an empty or
    // stopped comparison is reported before identical is looked at.
    if (state.cannotOpen)
        return {_("Cannot Open File(s)"), 1};
    if (state.nothingToCompare || (binary && state.binaryStopped))
        return {state.interrupted ? _("Comparison interrupted") : _("Nothing to compare"), 4};
    if (state.identical)
        return {_("Matching"), 3};
    return {_("Different"), 2};
}

wxString StatusBarPanes::BinaryDifference(const StatusWindowState& state)
{
    const wxString offset = (OffsetOf(state.first[0]) + "/" + OffsetOf(state.first[1])).Upper();
    const wxString length =
        LengthOf(state.first[0], state.last[0]) + "/" + LengthOf(state.first[1], state.last[1]);
    return _("Offset: ") + offset + _("  Length: ") + length;
}

wxString StatusBarPanes::ClosingNotice()
{
    return _("Please wait while ZD closes the session.");
}

wxString StatusBarPanes::PictureName(int index)
{
    static const char* const kNames[] = {
        "Nothing",        "CanNotOpen2Way", "Diff",           "Match",          "Nothing",
        "Progress2Way",   nullptr,          "CanNotOpen3Way", "CanNotOpen3Way", "CanNotOpen3Way",
        "CanNotOpen3Way", "CanNotOpen3Way", "DiffDiff",       "DiffMatch",      "DiffNothing",
        "CanNotOpen3Way", "MatchDiff",      "MatchMatch",     "MatchNothing",   nullptr,
        "NothingDiff",    "NothingMatch",   "NothingNothing", "Progress3Way"};
    if (index < 0 || index >= static_cast<int>(std::size(kNames)) || !kNames[index])
        return wxString();
    return kNames[index];
}

StatusPaneWrites StatusBarPanes::Update(const void* window, const StatusWindowState& state,
                                        const std::array<wxString, 4>& shown)
{
    StatusPaneWrites writes;
    if (!window || state.rebuilding)
        return writes;
    std::array<wxString, 4>& t = writes.texts;
    // Starting from the shown texts lets a branch leave a pane alone, as when the caret is not
    // shown and pane 1 keeps its last position.
    if (!m_reset && window == m_lastWindow) {
        t = {shown[0], shown[1], wxString(), shown[3]};
    } else {
        m_lastWindow = window;
        m_reset = false;
    }
    // Pane 3 is written afresh by every update, a new window's too.
    t[2] = state.statusNote;
    const int mode = state.mode;
    int picture = -1;
    if (state.busy) {
        picture = mode == 4 ? 23 : 5;
        t[3] = IsTextMode(mode) && state.hasTextController && state.downloading ? _("Downloading")
                                                                                : _("Progress");
        t[2].clear();
        if (IsFolderMode(mode)) {
            t[3] = _("Sub folders scanning");
            if (mode == 7)
                t[0].clear();
        }
    } else if (IsTextMode(mode)) {
        if (!state.hasTextController)
            return writes;
        if (state.caretShown)
            t[0] = wxString::Format("%s %d, %s %d", _("Ln"), state.caretLine, _("Col"),
                                    state.caretColumn + 1);
        t[1] = !state.mapsShown   ? wxString()
               : state.scaledMaps ? _("Scaled Map")
                                  : _("Scrollable Map");
        // While a pane lacks its file the stored result bits are ignored: 18 gives Nothing with
        // picture 4, or 22 in mode 4.
        const StatusResult result =
            TextResult(state.filesLoaded ? state.textCode : 18, mode == 4, state.interrupted);
        t[3] = result.text;
        // A summary of a pane closed since says nothing.
        if (!state.filesLoaded)
            t[2].clear();
        picture = result.picture;
    } else if (IsBinaryMode(mode)) {
        // Without a navigator this branch sets neither panes 2 and 4 nor the picture, yet the
        // update still goes out with the note in pane 3.
        if (state.hasNavigator) {
            t[1] = BinaryDifference(state);
            const StatusResult result = SessionResult(state, true);
            t[3] = result.text;
            picture = result.picture;
        }
    } else if (IsFolderMode(mode)) {
        t[0] = state.hiddenStatus;
        t[1] = state.filters;
        const StatusResult result = SessionResult(state, false);
        t[3] = result.text;
        picture = result.picture;
        t[2] = state.shownRows < 0
                   ? wxString()
                   : _("Number of lines = ") +
                         wxString::Format("%lld", static_cast<long long>(state.shownRows));
    }
    writes.update = true;
    writes.closingNotice = state.closing;
    // A first result of 3 is sent and remembered; the same 3 on the next pass leaves
    // writes.picture at -1.
    if (picture >= 0 && picture != m_lastPicture) {
        writes.picture = picture;
        m_lastPicture = picture;
    }
    return writes;
}
