/*
 * Parses a session string field by field, in the order in which the writer puts them.
 * ReadSessionString checks the mode in the third field before it touches the record, then reads
 * id, name and paths and lets the folder, text or binary function take the rest. The fields have
 * no names, so one read too many or too few shifts all that follow; a change of order here must be
 * made in the writer as well. A FieldCursor carries the position through all the functions.
 */
#include "sessions/SessionStringReader.h"

#include "sessions/SessionFields.h"
#include "sessions/SessionOptionText.h"

#include <vector>

namespace {

// Hands out the fields in order; past the end every read leaves its value alone.
class FieldCursor
{
public:
    explicit FieldCursor(std::vector<wxString> fields) : m_fields(std::move(fields)) {}

    bool Next(wxString& value)
    {
        if (m_next >= m_fields.size())
            return false;
        value = m_fields[m_next++];
        return true;
    }
    template <typename T> void Number(T& value)
    {
        wxString text;
        // A missing field and an empty one differ: the missing one keeps the old value, the empty
        // one is read as a number and gives 0.
        if (Next(text))
            value = static_cast<T>(ReadDecimal(text));
    }
    // "true" in any case reads as set.
    template <typename T> void True(T& value)
    {
        wxString text;
        if (Next(text))
            value = text.IsSameAs("true", false) ? 1 : 0;
    }
    // Anything but "false" in any case reads as set.
    template <typename T> void NotFalse(T& value)
    {
        wxString text;
        if (Next(text))
            value = text.IsSameAs("false", false) ? 0 : 1;
    }
    // An empty code page is "detect" (-1), not code page 0.
    void CodePage(int& value)
    {
        wxString text;
        if (Next(text))
            value = text.Strip(wxString::both).empty() ? -1 : static_cast<int>(ReadDecimal(text));
    }
    void Skip()
    {
        wxString unused;
        Next(unused);
    }

private:
    std::vector<wxString> m_fields;
    size_t m_next = 0;
};

void ReadIgnorePatterns(FieldCursor& in, stTMSIgnoreOptions& ignore)
{
    // The order mirrors AppendIgnorePatterns. Both folder and text strings contain this block.
    in.Next(ignore.m_linesStartingWith);
    in.Next(ignore.m_linesContaining);
    in.Next(ignore.m_linesEndingWith);
    in.Next(ignore.m_ignoreFromText);
    in.Next(ignore.m_ignoreToText);
    in.Number(ignore.m_ignoreFirstLines);
    in.Number(ignore.m_ignoreLastLines);
}

void ReadFolderFields(FieldCursor& in, stSessionSettings& s)
{
    stTMSIgnoreOptions& ignore = s.ignore;
    in.Number(s.folderCompareMethod);
    in.True(s.textModeInResult);
    // Relies on the mode being set already: mode 2 fills recursive3, modes 1 and 7 fill recursive.
    in.True(s.mode == 2 ? s.recursive3 : s.recursive);
    if (in.Next(s.ignoreFilter))
        s.ignoreFilter.Replace("/", ";");
    in.True(s.ignoreTimestamps);
    in.Number(s.hideFilter);
    in.True(s.displayRootFolders);
    in.Skip(); // show preview file
    in.True(s.promptBeforeReplacingNewer);
    in.True(s.refreshAfterMerge);
    in.Skip(); // reserved
    in.True(ignore.m_ignoreBlankLines);
    in.True(ignore.m_ignoreWhiteSpace);
    // Tabs have no field of their own in a folder string, so they follow the white space flag.
    ignore.m_ignoreTabs = ignore.m_ignoreWhiteSpace;
    in.True(ignore.m_ignoreCase);
    in.True(ignore.m_ignoreLineTerminators);
    ReadIgnorePatterns(in, ignore);
    in.Number(s.showMode);
    // There are three hidden-path fields even for a 2-way folder session, so the loop must not be
    // cut to the pane count.
    for (stSessionPane& pane : s.panes)
        in.Next(pane.hiddenPaths);
    in.Next(s.panes[0].columnLayout);
    in.Next(s.panes[1].columnLayout);
    wxString third;
    // The third layout is taken from the cursor in every folder mode, which keeps the next two
    // numbers in place, but it is stored for mode 2 only.
    if (in.Next(third) && s.mode == 2)
        s.panes[2].columnLayout = third;
    in.Number(s.syncCompareMethod);
    in.Number(s.useCRC);
}

void ReadTextFields(FieldCursor& in, stSessionSettings& s)
{
    long bits = 0;
    in.Number(bits);
    SetTextCompareOptionValue(s, bits);
    // Number leaves its argument alone when the field is missing. Without the reset, the bits of
    // the field before would be applied as ignore options.
    bits = 0;
    in.Number(bits);
    SetIgnoreOptionValue(s, bits);
    ReadIgnorePatterns(in, s.ignore);
    in.Number(s.columnRangeUse);
    wxString ranges;
    if (in.Next(ranges))
        SetStructurDataFromTextCompIgnor(ranges, s.compareRanges, 1);
    if (in.Next(ranges))
        SetStructurDataFromTextCompIgnor(ranges, s.ignoreRanges, 1);
    bits = 0;
    in.Number(bits);
    SetMiscellaneousValue(s, bits);
    in.Number(s.tabStop);
    in.NotFalse(s.textLineNumbers);
    in.Number(s.showMode);
    for (stSessionPane& pane : s.panes) {
        in.CodePage(pane.lockedEncoding);
        // A code page of 0 or more also becomes the pane's current encoding: "1252" sets both. An
        // empty field gives -1 and leaves the encoding as it was.
        if (pane.lockedEncoding >= 0)
            pane.encoding = pane.lockedEncoding;
    }
    // Here -1 stands for "not given": a missing or negative field leaves the layout alone.
    // Otherwise 1 means vertical and any other number gives 0. Mode 4 has a layout value of its
    // own.
    int vertical = -1;
    in.Number(vertical);
    if (vertical >= 0)
        (s.mode == 4 ? s.verticalText3 : s.verticalText) = vertical == 1 ? 1 : 0;
}

void ReadBinaryFields(FieldCursor& in, stSessionSettings& s)
{
    in.NotFalse(s.decimalOffsets);
    in.NotFalse(s.binaryLineNumbers);
    in.Number(s.showMode);
    // Same rule as for text: the layout changes only when the field is there and not negative.
    int vertical = -1;
    in.Number(vertical);
    if (vertical >= 0)
        s.verticalBinary = vertical == 1 ? 1 : 0;
}

} // namespace

bool ReadSessionString(const wxString& text, stSessionSettings& session)
{
    std::vector<wxString> fields = SplitSessionFields(text);
    if (fields.size() < 3)
        return false;
    // Read before the fields are moved into the cursor and before the record is changed, so a
    // refused string leaves the session untouched.
    const int mode = static_cast<int>(ReadDecimal(fields[2]));
    if (mode < 1 || mode > 7)
        return false;
    FieldCursor in(std::move(fields));
    in.Next(session.guid);
    in.Next(session.name);
    in.Skip();
    // Must be set before the readers below, which choose fields by it.
    session.mode = mode;
    // The path count decides where the options start: at the sixth field for mode 3, at the
    // seventh for mode 4.
    const int panes = IsThreeWayMode(mode) ? 3 : 2;
    for (int pane = 0; pane < panes; ++pane) {
        stSessionPane& p = session.panes[pane];
        in.Next(p.path);
        p.hasObject = !p.path.empty();
    }
    if (IsFolderMode(mode))
        ReadFolderFields(in, session);
    else if (IsTextMode(mode))
        ReadTextFields(in, session);
    else
        ReadBinaryFields(in, session);
    return true;
}
