/*
 * Builds the session string as a list of fields: id, name, mode and paths, then the options of the
 * folder, text or binary kind, joined at the end. ReadSessionString relies on the position of each
 * field, so values that don't apply are still written as placeholders, and any change of order
 * must be made on both sides. WriteSessionString may change the record it is given, by filling in
 * a missing id. A session made up of pasted panes alone gives an empty string.
 */
#include "sessions/SessionStringWriter.h"

#include "common/UuidText.h"
#include "files/UrlUserInfo.h"
#include "sessions/SessionFields.h"
#include "sessions/SessionOptionText.h"

#include <wx/intl.h>

#include <vector>

namespace {

// The reader compares these words without regard to case; they are stored values and are not
// translated.
wxString Flag(bool set)
{
    return set ? "true" : "false";
}

wxString Decimal(int value)
{
    return wxString::Format("%d", value);
}

int PaneCount(int mode)
{
    // Must agree with the count in ReadSessionString, or the options after the paths are read from
    // the wrong fields.
    return IsThreeWayMode(mode) ? 3 : 2;
}

// The written mode of each kind of layout.
int WrittenMode(int mode)
{
    if (IsTextMode(mode))
        return mode == 4 ? 4 : 3;
    if (IsBinaryMode(mode))
        return mode == 6 ? 6 : 5;
    return mode;
}

void RemoveTitle(wxString& name, const stSessionPane& pane, bool firstPane)
{
    if (!pane.hasTitle)
        return;
    // For the second and third pane the first bar goes before the title does: "a.txt|notes" with
    // the title "notes" becomes "a.txtnotes" and then "a.txt". A name without a bar gives a
    // negative position and is left alone.
    if (!firstPane) {
        const int bar = name.Find('|');
        if (bar > 0)
            name.erase(static_cast<size_t>(bar), 1);
    }
    // Replace needs a text to look for, so an empty title is passed over. Each occurrence of the
    // title is removed, not only the first.
    if (!pane.title.empty())
        name.Replace(pane.title, wxEmptyString, true);
    if (!firstPane)
        name.Trim(false);
}

void AppendIgnorePatterns(std::vector<wxString>& fields, const stTMSIgnoreOptions& ignore)
{
    // Seven fields in the order ReadIgnorePatterns takes them.
    fields.push_back(ignore.m_linesStartingWith);
    fields.push_back(ignore.m_linesContaining);
    fields.push_back(ignore.m_linesEndingWith);
    fields.push_back(ignore.m_ignoreFromText);
    fields.push_back(ignore.m_ignoreToText);
    fields.push_back(Decimal(ignore.m_ignoreFirstLines));
    fields.push_back(Decimal(ignore.m_ignoreLastLines));
}

void AppendFolderFields(std::vector<wxString>& fields, const stSessionSettings& s)
{
    const stTMSIgnoreOptions& ignore = s.ignore;
    // The filter is changed in a copy, since the record keeps ";" between its patterns.
    wxString filter = s.ignoreFilter;
    filter.Replace(";", "/");
    fields.push_back(Decimal(s.folderCompareMethod));
    fields.push_back(Flag(s.textModeInResult == 1));
    fields.push_back(Flag((s.mode == 2 ? s.recursive3 : s.recursive) != 0));
    fields.push_back(filter);
    fields.push_back(Flag(s.ignoreTimestamps == 1));
    fields.push_back(Decimal(s.hideFilter));
    fields.push_back(Flag(s.displayRootFolders == 1));
    // The reader skips this field. It has to stay, as the fields after it are found by counting.
    fields.push_back(Flag(false)); // show preview file
    fields.push_back(Flag(s.promptBeforeReplacingNewer));
    fields.push_back(Flag(s.refreshAfterMerge));
    fields.push_back("0"); // reserved
    fields.push_back(Flag(ignore.m_ignoreBlankLines == 1));
    // This flag also restores the tabs option when the string is read, as tabs are not written for
    // folders.
    fields.push_back(Flag(ignore.m_ignoreWhiteSpace == 1));
    fields.push_back(Flag(ignore.m_ignoreCase == 1));
    fields.push_back(Flag(ignore.m_ignoreLineTerminators == 1));
    AppendIgnorePatterns(fields, ignore);
    fields.push_back(Decimal(s.showMode));
    // All three panes are written whatever the mode is, as the reader expects.
    for (const stSessionPane& pane : s.panes)
        fields.push_back(pane.hiddenPaths);
    fields.push_back(s.panes[0].columnLayout);
    fields.push_back(s.panes[1].columnLayout);
    // Modes 1 and 7 write an empty field here, so the two numbers that follow keep their places.
    fields.push_back(s.mode == 2 ? s.panes[2].columnLayout : wxString());
    fields.push_back(Decimal(s.folderCompareMethod));
    fields.push_back(Decimal(s.useCRC));
}

void AppendTextFields(std::vector<wxString>& fields, const stSessionSettings& s)
{
    fields.push_back(GetTextCompareOptionValue(s));
    fields.push_back(GetIgnoreOptionValue(s));
    AppendIgnorePatterns(fields, s.ignore);
    fields.push_back(Decimal(s.columnRangeUse));
    // Compare ranges come first (kind 1), ignore ranges second (kind 0), the same order in which
    // the reader fills the two arrays.
    fields.push_back(GetCompareIgnoreString(s, 1));
    fields.push_back(GetCompareIgnoreString(s, 0));
    fields.push_back(GetMiscellaneousValue(s));
    fields.push_back(Decimal(s.tabStop));
    fields.push_back(Flag(s.textLineNumbers != 0));
    fields.push_back(Decimal(s.showMode));
    // Three code pages go out even for two panes. A value of -1, which stands for "detect", is
    // written as a number and read back as -1.
    for (const stSessionPane& pane : s.panes)
        fields.push_back(Decimal(pane.lockedEncoding));
    // The 3-way layout is kept apart from the 2-way one, and the mode decides which of them is
    // saved.
    fields.push_back(Decimal(s.mode == 4 ? s.verticalText3 : s.verticalText));
}

void AppendBinaryFields(std::vector<wxString>& fields, const stSessionSettings& s)
{
    fields.push_back(Flag(s.decimalOffsets != 0));
    fields.push_back(Flag(s.binaryLineNumbers != 0));
    fields.push_back(Decimal(s.showMode));
    fields.push_back(Decimal(s.verticalBinary));
}

} // namespace

wxString SessionModeName(int mode)
{
    switch (mode) {
    case 1:
    case 7:
        return _("Folder Compare");
    case 2:
        return _("Folder(3) Compare");
    case 3:
        return _("Text Compare");
    case 4:
        return _("Text(3) Compare");
    case 5:
        return _("Binary Fast Compare");
    case 6:
        return _("Binary Smart Compare");
    default:
        return wxString();
    }
}

bool IsSnippestSession(const stSessionSettings& session)
{
    // Stays false when no pane holds anything, so an empty session is not taken for a pasted one.
    bool any = false;
    for (const stSessionPane& pane : session.panes) {
        if (!pane.hasObject)
            continue;
        // One pane that was not pasted is enough to make the session one that is stored.
        if (!pane.pasted)
            return false;
        any = true;
    }
    return any;
}

wxString SessionNameForString(const stSessionSettings& session)
{
    wxString name = session.name;
    // Titles are cut from the name pane by pane, on a copy. If nothing remains the mode's name
    // stands in: a mode 3 session called "Notes" whose first pane has the title "Notes" is stored
    // as "Text Compare", in the language of the interface.
    for (int pane = 0; pane < 3; ++pane)
        RemoveTitle(name, session.panes[pane], pane == 0);
    return name.empty() ? SessionModeName(session.mode) : name;
}

wxString WriteSessionString(stSessionSettings& session)
{
    // Tested before the id is made, so a pasted session doesn't get one here.
    if (IsSnippestSession(session))
        return wxString();
    // The new id is put into the caller's record, so writing the same record again gives the same
    // id.
    if (session.guid.empty())
        session.guid = orv::GenerateUUID();
    const int mode = session.mode;
    // The mode decides which fields follow, so outside 1 to 7 only the id can be written.
    if (mode < 1 || mode > 7)
        return session.guid + ";";

    std::vector<wxString> fields{session.guid, SessionNameForString(session),
                                 Decimal(WrittenMode(mode))};
    for (int pane = 0; pane < PaneCount(mode); ++pane) {
        // A pane with a title gets an empty path field rather than none, which keeps the number of
        // path fields right. When read back, such a pane has no object.
        const stSessionPane& p = session.panes[pane];
        // An address keeps its user name and password out of everything stored.
        fields.push_back(p.hasTitle ? wxString() : StripUrlUserInfo(p.path));
    }
    if (IsFolderMode(mode))
        AppendFolderFields(fields, session);
    else if (IsTextMode(mode))
        AppendTextFields(fields, session);
    else
        AppendBinaryFields(fields, session);
    return JoinSessionFields(fields);
}
