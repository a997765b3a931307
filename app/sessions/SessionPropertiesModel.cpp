/*
 * Holds the editing state behind the session properties dialog and turns it back into a record and
 * a session string. The constructor reads the string into m_values and fills the boxes' texts from
 * it; from then on edits live partly in the record and partly in those texts. Accepted() merges
 * the two, so a value that has a box counts only as the box shows it. Press() drives the closing
 * buttons: Validate() first, then the merged record is stored with its string in m_result, which
 * outlives a later failed press.
 */
#include "sessions/SessionPropertiesModel.h"

#include "services/PromptService.h"
#include "sessions/SessionOptionText.h"
#include "sessions/SessionStringReader.h"
#include "sessions/SessionStringWriter.h"

#include <wx/intl.h>

#include <climits>

namespace {

wxString PropertyDecimal(long value)
{
    return wxString::Format("%ld", value);
}

// Shown and Stored are a pair: "a:b" in the session string is "a;b" in the box and goes back to
// "a:b" before it is parsed or written. Both work on their own copy of the text.
wxString Shown(wxString ranges)
{
    ranges.Replace(":", ";");
    return ranges;
}

wxString Stored(wxString ranges)
{
    ranges.Replace(";", ":");
    return ranges;
}

// A line count past int is the largest count of its sign.
int LineCount(const wxString& text)
{
    int value = 0;
    ReadBoxNumber(text, value);
    return value;
}

void Tell(const wxString& text, int style, const wxString& title = wxString())
{
    ZDxMessageBox(text.wc_str(), style, title);
}

} // namespace

int SessionPageOfMode(int mode)
{
    if (IsBinaryMode(mode))
        return 1;
    if (IsFolderMode(mode))
        return 2;
    return 0;
}

const wxString& SessionNameExcludedCharacters()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const wxString excluded = "~!@#$%^&*();:";
    return excluded;
}

bool ReadBoxNumber(const wxString& text, int& value)
{
    const long number = ReadDecimal(text);
    if (number > INT_MAX || number < INT_MIN) {
        value = number > 0 ? INT_MAX : INT_MIN;
        return false;
    }
    value = static_cast<int>(number);
    return true;
}

SessionPropertiesModel::SessionPropertiesModel(const wxString& sessionString, int mode, bool open)
    : m_mode(mode), m_open(open)
{
    // A missing "not false" field reads as set.
    m_values.decimalOffsets = 1;
    // The string is read only for a record mode of 1 to 7. With any other mode the values stay at
    // their defaults, and the dialog shows page 0 with those. Example for the mode: record 5 and
    // string 6 gives 6, while record 3 and string 4 gives 3.
    if (KnownMode() && ReadSessionString(sessionString, m_values)) {
        // The binary page takes its method from the string; the others keep the
        // record's mode.
        if (!(IsBinaryMode(mode) && IsBinaryMode(m_values.mode)))
            m_values.mode = mode;
        // The two check boxes are derived from one number: 1 is compare, 2 is ignore. The flags
        // are taken before an out-of-range number is set to 0, which leaves both off either way.
        m_compareRangesOn = m_values.columnRangeUse == 1;
        m_ignoreRangesOn = m_values.columnRangeUse == 2;
        if (m_values.columnRangeUse < 0 || m_values.columnRangeUse > 2)
            m_values.columnRangeUse = 0;
    } else if (KnownMode()) {
        m_values.mode = mode;
    }
    // The boxes must be filled before the two "at open" texts are taken, because both getters read
    // the boxes and not the record.
    FillBoxes();
    m_compareRangesAtOpen = GetCompareColRanges();
    m_ignoreRangesAtOpen = GetIgnoreColRanges();
}

void SessionPropertiesModel::FillBoxes()
{
    m_boxes.name = m_values.name;
    for (int pane = 0; pane < 3; ++pane)
        m_boxes.paths[pane] = m_values.panes[pane].path;
    // A string of mode 4 fills a third path even when the record's mode is 3. Clearing the box
    // keeps that path out of Accepted(), which copies all three boxes.
    if (!IsThreeWayMode(m_mode))
        m_boxes.paths[2].clear();
    m_boxes.tabStop = PropertyDecimal(m_values.tabStop);
    m_boxes.firstLines = PropertyDecimal(m_values.ignore.m_ignoreFirstLines);
    m_boxes.lastLines = PropertyDecimal(m_values.ignore.m_ignoreLastLines);
    m_boxes.compareRanges = Shown(GetCompareIgnoreString(m_values, 1));
    m_boxes.ignoreRanges = Shown(GetCompareIgnoreString(m_values, 0));
    m_boxes.ignoreTypes = m_values.ignoreFilter;
}

void SessionPropertiesModel::SetCompareRanges(bool on)
{
    m_compareRangesOn = on;
    m_ignoreRangesOn = false;
    Touched();
}

void SessionPropertiesModel::SetIgnoreRanges(bool on)
{
    m_ignoreRangesOn = on;
    m_compareRangesOn = false;
    Touched();
}

bool SessionPropertiesModel::RecursiveHidesEnabled() const
{
    // Mode 2 has its own recursive flag. This picks the same field as Recursive(), so the two must
    // change together.
    return (m_values.mode == 2 ? m_values.recursive3 : m_values.recursive) != 0;
}

void SessionPropertiesModel::SetHideBit(int bit, bool on)
{
    if (on)
        m_values.hideFilter |= bit;
    else
        m_values.hideFilter &= ~bit;
    Touched();
}

void SessionPropertiesModel::SetIgnoreOptions(const stTMSIgnoreOptions& options)
{
    m_values.ignore = options;
    // Accepted() takes a text session's line counts from the boxes, not from the ignore options.
    // Without these two lines the old box texts would overwrite the counts just confirmed.
    m_boxes.firstLines = PropertyDecimal(options.m_ignoreFirstLines);
    m_boxes.lastLines = PropertyDecimal(options.m_ignoreLastLines);
    m_ignoreOptionsChanged = true;
}

wxString SessionPropertiesModel::GetCompareType() const
{
    // An empty third path turns a 3-way session into its 2-way mode: mode 4 gives "4" with a third
    // path and "3" without, mode 2 gives "2" or "1". The row must also be enabled, so a text left
    // in it can't widen a 2-way session.
    const bool third = !m_boxes.paths[2].empty() && ThirdRowEnabled();
    switch (Page()) {
    case 1:
        return FastBinary() ? "5" : "6";
    case 2:
        // Mode 7 shares the folder page with 1 and 2 but is kept as it is, whatever the paths are.
        if (m_mode == 7)
            return "7";
        return third ? "2" : "1";
    default:
        return third ? "4" : "3";
    }
}

wxString SessionPropertiesModel::GetFilterOptions() const
{
    return PropertyDecimal(m_values.hideFilter & ~4);
}

wxString SessionPropertiesModel::GetCompareColRanges() const
{
    return Stored(m_boxes.compareRanges);
}

wxString SessionPropertiesModel::GetIgnoreColRanges() const
{
    return Stored(m_boxes.ignoreRanges);
}

wxString SessionPropertiesModel::GetCompareIgnoreColRanges() const
{
    // Adds 1 for compare and 2 for ignore. As the check boxes exclude each other, the result is
    // "0", "1" or "2".
    return PropertyDecimal((m_compareRangesOn ? 1 : 0) + (m_ignoreRangesOn ? 2 : 0));
}

stSessionSettings SessionPropertiesModel::Accepted() const
{
    // Starts from the whole record, so fields without a control, such as hidden paths and layouts,
    // are carried through unchanged.
    stSessionSettings s = m_values;
    s.mode = static_cast<int>(ReadDecimal(GetCompareType()));
    s.name = m_boxes.name;
    for (int pane = 0; pane < 3; ++pane) {
        s.panes[pane].path = m_boxes.paths[pane];
        s.panes[pane].hasObject = !m_boxes.paths[pane].empty();
        // WriteSessionString writes an empty path for a pane with a title and cuts that title out
        // of the name. Clearing the flag makes the typed path and name the ones written.
        s.panes[pane].hasTitle = false;
    }
    // The text boxes are read for the text page alone. A folder or binary session keeps the
    // numbers and ranges of its record, including line counts set through SetIgnoreOptions.
    if (Page() == 0) {
        ReadBoxNumber(m_boxes.tabStop, s.tabStop);
        s.ignore.m_ignoreFirstLines = LineCount(m_boxes.firstLines);
        s.ignore.m_ignoreLastLines = LineCount(m_boxes.lastLines);
        // A range text the parser refuses (it says why) leaves that kind empty.
        SetStructurDataFromTextCompIgnor(GetCompareColRanges(), s.compareRanges, 1);
        SetStructurDataFromTextCompIgnor(GetIgnoreColRanges(), s.ignoreRanges, 1);
        s.columnRangeUse = m_compareRangesOn ? 1 : m_ignoreRangesOn ? 2 : 0;
    }
    if (Page() == 2)
        s.ignoreFilter = m_boxes.ignoreTypes;
    return s;
}

wxString SessionPropertiesModel::AcceptedString() const
{
    // WriteSessionString would make up a new id for an empty one, and the string would then stand
    // for another session.
    if (m_values.guid.empty() || m_boxes.name.empty())
        return wxString();
    stSessionSettings s = Accepted();
    return WriteSessionString(s);
}

SessionPropertiesModel::Check SessionPropertiesModel::Validate() const
{
    if (Page() == 0) {
        int tabStop = 0;
        // A text without leading digits reads as 0 and is refused here, as is a number past int,
        // although the clamped value may be positive.
        if (!ReadBoxNumber(m_boxes.tabStop, tabStop) || tabStop <= 0)
            return Check::kBadTabStop;
    }
    // A missing id gets the same answer as a missing name, since a string is stored for neither.
    if (m_values.guid.empty() || m_boxes.name.empty())
        return Check::kBlankName;
    return Check::kValid;
}

bool SessionPropertiesModel::CheckAndStore(zdxPropertiesButton button)
{
    switch (Validate()) {
    case Check::kBadTabStop:
        Tell("Tab stop value should be greater than 0.", zdxBoxStyle::kOkInformation);
        return false;
    case Check::kBlankName:
        // OK and Run says it in the plain box with the toolkit's caption.
        if (button == zdxPropertiesButton::OkAndRun)
            Tell("Session name must not be blank.", zdxBoxStyle::kOkCentre, kToolkitCaption);
        else
            Tell("Session name must not be blank.", zdxBoxStyle::kOkInformation);
        return false;
    case Check::kValid:
        break;
    }
    m_acceptedRecord = Accepted();
    // The writer takes its record by reference and may fill in an id, so it works on a copy and
    // m_acceptedRecord stays what Accepted() returned.
    stSessionSettings written = m_acceptedRecord;
    m_result.sessionString = WriteSessionString(written);
    m_result.accepted = true;
    m_storedByLastPress = true;
    return true;
}

bool SessionPropertiesModel::Press(zdxPropertiesButton button)
{
    // Reset on each press, so after a refused OK or a Cancel the caller doesn't take the string of
    // an earlier Apply for a new one.
    m_storedByLastPress = false;
    switch (button) {
    case zdxPropertiesButton::Ok:
    case zdxPropertiesButton::OkAndRun:
        // Edits made after an Apply are checked and stored like any others.
        if (!CheckAndStore(button))
            return false;
        m_result.code = button == zdxPropertiesButton::Ok ? kPropertiesOk : kPropertiesOkAndRun;
        return true;
    case zdxPropertiesButton::Apply:
        // Apply returns false whether or not it stored anything, because the dialog stays open.
        // Its button goes off until the next Touched().
        if (CheckAndStore(button)) {
            m_applied = true;
            m_applyEnabled = false;
        }
        return false;
    case zdxPropertiesButton::Cancel:
        // Cancel doesn't take back an Apply: after Apply and then Cancel the result has the cancel
        // code, but accepted stays set with the applied string.
        if (!m_applied)
            m_result.accepted = false;
        m_result.code = kPropertiesCancel;
        return true;
    case zdxPropertiesButton::Closed:
        m_result.code = kPropertiesClosed;
        return true;
    }
    return false;
}
