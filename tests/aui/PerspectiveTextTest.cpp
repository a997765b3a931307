// The perspective's text: escapes, numbers and the pane and dock entries.
#include "aui/zdAuiPerspective.h"

#include <gtest/gtest.h>

namespace {

using namespace zdAui;

// Checks the perspective's text format without a window, by writing entries, reading them and
// comparing the fields. The lower tests cover the pieces the format rests on: escaping, splitting
// at unescaped separators and lenient number reading. The others put pane and dock entries
// together from these, both as exact text and as round trips, so a change of the format fails here
// before it spoils a stored arrangement.
TEST(PerspectiveText, EveryTextComesBackAsWritten)
{
    const wxString texts[] = {"Tools",      "Files;Folders", "a|b", "ends in \\", "\\;",
                              "C:\\temp\\", "\\\\server|x;", "",    "  blank"};
    for (const wxString& text : texts) {
        wxAuiPaneInfo written;
        written.Name(text).Caption(text + "!");
        const wxString entry = SavePaneEntry(written, wxDefaultSize);
        wxAuiPaneInfo read;
        wxSize size;
        LoadPaneEntry(entry, read, size);
        // Values lose blanks at their ends, as the reader trims them.
        EXPECT_EQ(wxString(text).Trim(false), read.name) << entry;
        EXPECT_EQ(wxString(text + "!").Trim(false), read.caption) << entry;
        EXPECT_EQ(written.state, read.state) << entry;
    }
}

TEST(PerspectiveText, EscapesBackslashesAndBothSeparators)
{
    EXPECT_EQ("Files\\;Folders", EscapeDelimiters("Files;Folders"));
    EXPECT_EQ("a\\|b\\\\", EscapeDelimiters("a|b\\"));
    // Older perspectives kept single backslashes before other characters.
    EXPECT_EQ("C:\\temp", UnescapeDelimiters("C:\\temp"));
    EXPECT_EQ("a;b|c\\", UnescapeDelimiters("a\\;b\\|c\\\\"));
}

TEST(PerspectiveText, TokensEndAtTheFirstUnescapedSeparator)
{
    // The first semicolon has a backslash before it and belongs to the value. After c stand two,
    // which are one escaped backslash, so the next semicolon does separate. Tokens keep their
    // escapes; undoing them is a separate step.
    wxString rest = "name=a\\;b;caption=c\\\\;state=2";
    EXPECT_EQ("name=a\\;b", TakeEscapedToken(rest, ';'));
    EXPECT_EQ("caption=c\\\\", TakeEscapedToken(rest, ';'));
    EXPECT_EQ("state=2", TakeEscapedToken(rest, ';'));
    EXPECT_EQ("", rest);
    // A used-up text goes on giving empty tokens, so a reading loop needs its own end condition.
    EXPECT_EQ("", TakeEscapedToken(rest, ';'));
}

// Leading blanks and a sign are accepted, reading stops at the first character that is no digit,
// and a text without a number gives 0. Values past the int range wrap at 32 bits: 4294967295 is
// 2^32 - 1 and reads as -1.
TEST(PerspectiveText, NumbersReadLikeTheToolkitsReader)
{
    const struct
    {
        const char* text;
        int value;
    } cases[] = {{"42", 42},         {"  -7", -7}, {"+3x", 3},
                 {"x3", 0},          {"", 0},      {"2147483648", static_cast<int>(0x80000000u)},
                 {"4294967295", -1}, {"12 34", 12}};
    for (const auto& c : cases)
        EXPECT_EQ(c.value, ReadPerspectiveNumber(c.text)) << c.text;
}

TEST(PerspectiveText, APaneEntryHoldsTwentyItemsInOrder)
{
    wxAuiPaneInfo pane;
    pane.Name("Tools").Caption("Tools");
    // The second argument supplies autow and autoh, here -1 each. The order and the missing final
    // separator are part of the format.
    EXPECT_EQ("name=Tools;caption=Tools;state=2099196;dir=4;layer=0;row=0;pos=0;prop=0;"
              "bestw=-1;besth=-1;autow=-1;autoh=-1;minw=-1;minh=-1;maxw=-1;maxh=-1;"
              "floatx=-1;floaty=-1;floatw=-1;floath=-1",
              SavePaneEntry(pane, wxDefaultSize));
}

TEST(PerspectiveText, ReadingRestoresEveryFieldEachIntoItsOwn)
{
    wxAuiPaneInfo written;
    written.Name("Output").Caption("Output").Bottom().Layer(2).Row(3).Position(4);
    // The top bit does not fit a positive int, so this shows that the state keeps all its 32 bits
    // on the way through the text.
    written.state |= 0x80000000u | 0x40000;
    written.dock_proportion = 77;
    // Each number from 11 to 22 is used once, so two swapped fields cannot pass unnoticed.
    written.best_size = wxSize(11, 12);
    written.min_size = wxSize(13, 14);
    written.max_size = wxSize(15, 16);
    written.floating_pos = wxPoint(17, 18);
    written.floating_size = wxSize(19, 20);
    wxAuiPaneInfo read;
    wxSize autoHide;
    LoadPaneEntry(SavePaneEntry(written, wxSize(21, 22)), read, autoHide);
    EXPECT_EQ(written.state, read.state);
    EXPECT_EQ(wxAUI_DOCK_BOTTOM, read.dock_direction);
    EXPECT_EQ(2, read.dock_layer);
    EXPECT_EQ(3, read.dock_row);
    EXPECT_EQ(4, read.dock_pos);
    EXPECT_EQ(77, read.dock_proportion);
    EXPECT_EQ(wxSize(11, 12), read.best_size);
    EXPECT_EQ(wxSize(13, 14), read.min_size);
    EXPECT_EQ(wxSize(15, 16), read.max_size);
    EXPECT_EQ(wxPoint(17, 18), read.floating_pos);
    EXPECT_EQ(wxSize(19, 20), read.floating_size);
    EXPECT_EQ(wxSize(21, 22), autoHide);
}

TEST(PerspectiveText, ReadingIsLenient)
{
    wxAuiPaneInfo pane;
    wxSize size = wxDefaultSize;
    // Keys in any case and with blanks; unknown keys passed over; an empty item ends it.
    LoadPaneEntry(" Name = Tools ;COLOR=red;dir=2;;layer=5", pane, size);
    EXPECT_EQ("Tools", pane.name);
    EXPECT_EQ(wxAUI_DOCK_RIGHT, pane.dock_direction);
    // The item layer=5 stands behind the empty one and is not read, so the layer keeps its
    // default.
    EXPECT_EQ(0, pane.dock_layer);
    // A key that comes twice takes its last value; an item without "=" reads empty.
    LoadPaneEntry("dir=1;dir=3;caption", pane, size);
    EXPECT_EQ(wxAUI_DOCK_BOTTOM, pane.dock_direction);
    EXPECT_EQ("", pane.caption);
}

// Saving ends a text at a NUL character; reading ends it there too, before trimming, so
// what was read is what saving keeps.
TEST(PerspectiveText, TextsEndAtANulCharacterBothWays)
{
    // Made from a character because a plain string literal would end at the NUL.
    const wxString nul(wxUniChar(0));
    const struct
    {
        wxString entry;
        const char* name;
        const char* caption;
    } cases[] = {
        {"name=999 " + nul + nul + nul + "z999999", "999", ""},
        {"name=Tools" + nul + ";caption= Files " + nul + "x ;dir=2", "Tools", "Files"},
        {"name=" + nul + "Tools;caption=a\\;b" + nul + "c", "", "a;b"},
    };
    for (const auto& c : cases) {
        wxAuiPaneInfo read;
        wxSize size = wxDefaultSize;
        LoadPaneEntry(c.entry, read, size);
        // In the second case the caption " Files " is cut at the NUL and then trimmed to "Files".
        // Trimming first would leave the blank that stood before the NUL.
        EXPECT_EQ(c.name, read.name) << c.entry;
        EXPECT_EQ(c.caption, read.caption) << c.entry;
        wxAuiPaneInfo again;
        // A second round has to change nothing more.
        LoadPaneEntry(SavePaneEntry(read, size), again, size);
        EXPECT_EQ(read.name, again.name) << c.entry;
        EXPECT_EQ(read.caption, again.caption) << c.entry;
    }
}

TEST(PerspectiveText, DockEntries)
{
    wxAuiDockInfo dock;
    dock.dock_direction = 3;
    dock.dock_layer = 1;
    dock.dock_row = 2;
    dock.size = 140;
    const wxString entry = SaveDockEntry(dock);
    // The brackets hold direction, layer and row in that order; the size follows the equals sign.
    EXPECT_EQ("dock_size(3,1,2)=140", entry);
    ASSERT_TRUE(IsDockEntry(entry));
    const wxAuiDockInfo read = LoadDockEntry(entry);
    EXPECT_EQ(3, read.dock_direction);
    EXPECT_EQ(1, read.dock_layer);
    EXPECT_EQ(2, read.dock_row);
    EXPECT_EQ(140, read.size);
    // Resizable is not in the text; a dock that was read has it set.
    EXPECT_TRUE(read.resizable);
    // Unlike pane keys, a dock entry is not recognised with a blank in front.
    EXPECT_FALSE(IsDockEntry(" dock_size(1,0,0)=3"));
    // Letters in place of numbers read as 0 and do not make the reading fail.
    EXPECT_EQ(0, LoadDockEntry("dock_size(x,0,0)=y").size);
}

} // namespace
