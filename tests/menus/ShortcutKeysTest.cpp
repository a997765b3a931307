/*
 * Checks how a shortcut field, a text of key names divided by colons, is split into columns and
 * turned into accelerator entries. A table of fields drives AddShortCutToAccelList, which has to
 * append one entry or leave the list as it was. Plain tests look at the steps separately: finding
 * a column, naming a key and writing the notation for menus. The tests share no state, so their
 * order does not matter.
 */
#include "menus/ShortcutKeys.h"

#include <wx/defs.h>

#include <gtest/gtest.h>

namespace {

TEST(ShortcutField, EmptyWhenAGroupOfFiveHoldsNoKey)
{
    EXPECT_TRUE(IsKeyEmpty(wxString()));
    EXPECT_TRUE(IsKeyEmpty(wxS("::::")));
    // Three colons make four columns, one short of a full group, and the field still counts as
    // empty.
    EXPECT_TRUE(IsKeyEmpty(wxS(":::")));
    EXPECT_FALSE(IsKeyEmpty(wxS("::::Cmd+,")));
    EXPECT_FALSE(IsKeyEmpty(wxS("F3:F3:F3:F3:Cmd+Shift+N")));
}

TEST(ShortcutField, KeyStringIsTheColumnOfTheLastGroup)
{
    const wxString field = wxS("Ctrl+L:Ctrl+L:Ctrl+L:Ctrl+L:Cmd+L");
    EXPECT_EQ(GetKeyString(field, 4), wxS("Cmd+L"));
    EXPECT_EQ(GetKeyString(field, 0), wxS("Ctrl+L"));
    EXPECT_EQ(GetKeyString(field, -1), wxString());
    EXPECT_EQ(GetKeyString(field, 5), wxString());
    // This field has four columns, so column 4 does not exist and the result is empty, as for an
    // index out of range.
    EXPECT_EQ(GetKeyString(wxS("Ctrl+Alt+F:Ctrl+Alt+F:Ctrl+Alt+F:Cmd+Alt+F"), 4), wxString());
    EXPECT_EQ(GetKeyString(wxS("::::"), 4), wxString());
    // Seven parts are one full group, a to e, and a second group begun with f and g. Column 1 is
    // taken from that last group, so f is column 0 and g is column 1.
    EXPECT_EQ(GetKeyString(wxS("a:b:c:d:e:f:g"), 1), wxS("g"));
}

struct AccelCase
{
    const wchar_t* field;
    int column;
    // When false, the list must stay empty, and flags and keyCode are not compared.
    bool entry;
    int flags;
    int keyCode;
};

class AcceleratorColumns : public ::testing::TestWithParam<AccelCase>
{
};

TEST_P(AcceleratorColumns, GiveTheirFlagsAndKey)
{
    const AccelCase& c = GetParam();
    zdxAccelList list;
    AddShortCutToAccelList(c.column, list, c.field, 30001);
    // This has to be an ASSERT: with a missing entry the test stops here instead of reading
    // list[0] of an empty list.
    ASSERT_EQ(list.size(), c.entry ? 1u : 0u) << c.field << " column " << c.column;
    if (c.entry) {
        EXPECT_EQ(list[0], (zdxAccelEntry{c.flags, c.keyCode, 30001}))
            << c.field << " column " << c.column;
    }
}

// Cmd and Ctrl are separate flags, so columns 4 and 0 of one field can give different entries for
// the same letter. Letters come back as capitals whatever their case in the field, and a modifier
// named twice sets its flag once.
INSTANTIATE_TEST_SUITE_P(
    KeyTexts, AcceleratorColumns,
    ::testing::Values(
        AccelCase{L"Ctrl+L:Ctrl+L:Ctrl+L:Ctrl+L:Cmd+L", 4, true, kAccelCmd, 'L'},
        AccelCase{L"Ctrl+L:Ctrl+L:Ctrl+L:Ctrl+L:Cmd+L", 0, true, kAccelCtrl, 'L'},
        AccelCase{L"F3:F3:F3:F3:Cmd+Shift+N", 0, true, 0, WXK_F3},
        AccelCase{L"F3:F3:F3:F3:Cmd+Shift+N", 4, true, kAccelCmd | kAccelShift, 'N'},
        AccelCase{L"::::Cmd+,", 4, true, kAccelCmd, ','}, AccelCase{L"::::Cmd+,", 2, false, 0, 0},
        AccelCase{L"Ctrl+Alt+F:Ctrl+Alt+F:Ctrl+Alt+F:Cmd+Alt+F", 4, false, 0, 0},
        AccelCase{L"Shift+F8:Shift+F8:F8:F8:Ctrl+Shift+P", 1, true, kAccelShift, WXK_F8},
        AccelCase{L"Shift+F8:Shift+F8:F8:F8:Ctrl+Shift+P", 2, true, 0, WXK_F8},
        AccelCase{L"::::cmd+shift+k", 4, true, kAccelCmd | kAccelShift, 'K'},
        AccelCase{L"::::Cmd+Cmd+K", 4, true, kAccelCmd, 'K'},
        AccelCase{L"::::Ctrl+TAB", 4, true, kAccelCtrl, WXK_TAB},
        AccelCase{L"::::F12", 4, true, 0, WXK_F12},
        AccelCase{L"Cmd+L", 0, false, 0, 0}, // no column separator: not read
        AccelCase{L"::::Cmd+L", -1, false, 0, 0}, AccelCase{L"::::Cmd+L", 5, false, 0, 0},
        // Whole key names: the arrow and delete keys, never their first letter.
        AccelCase{L"Alt+Left:Alt+Left:Alt+Left:Alt+Left:Alt+Left", 4, true, kAccelAlt, WXK_LEFT},
        AccelCase{L"::::Ctrl+Shift+Right", 4, true, kAccelCtrl | kAccelShift, WXK_RIGHT},
        AccelCase{L"::::Alt+Delete", 4, true, kAccelAlt, WXK_DELETE},
        AccelCase{L"::::Alt+L", 4, true, kAccelAlt, 'L'},
        AccelCase{L"::::Alt+Lf", 4, false, 0, 0},    // an unknown name triggers nothing
        AccelCase{L"::::Ctrl+F13x", 4, false, 0, 0}, // nor does a name that merely starts like one
        AccelCase{L"::::Ctrl+F1", 4, true, kAccelCtrl, WXK_F1}));

TEST(AcceleratorColumns, AltLeftAndAltLAreTwoDifferentKeys)
{
    zdxAccelList list;
    AddShortCutToAccelList(4, list, wxS("::::Alt+Left"), 30017);
    AddShortCutToAccelList(4, list, wxS("::::Alt+L"), 30001);
    ASSERT_EQ(list.size(), 2u);
    // Left begins with L, so a match on the first letter would give both commands the same key.
    EXPECT_NE(list[0].keyCode, list[1].keyCode);
}

TEST(KeyNames, WholeNamesOnly)
{
    const struct
    {
        const wchar_t* name;
        // 0 stands for a name that is not known.
        int code;
    } cases[] = {{L"F1", WXK_F1},
                 {L"F12", WXK_F12},
                 {L"TAB", WXK_TAB},
                 {L"tab", WXK_TAB},
                 {L"Left", WXK_LEFT},
                 {L"Right", WXK_RIGHT},
                 {L"Delete", WXK_DELETE},
                 {L"DEL", WXK_DELETE},
                 {L"BACKSPACE", WXK_BACK},
                 {L"Back", WXK_BACK},
                 {L"ESC", WXK_ESCAPE},
                 {L"INS", WXK_INSERT},
                 {L"Num0", WXK_NUMPAD0},
                 {L"Num 9", WXK_NUMPAD9},
                 {L"NumIns", WXK_NUMPAD_INSERT},
                 {L"CAPSLOCK", 0},
                 {L"L", 'L'},
                 {L"l", 'L'},
                 {L",", ','},
                 {L"3", '3'},
                 {L"Lefty", 0},
                 {L"F0", 0},
                 {L"F01", 0},
                 {L"", 0}};
    // Letter case is ignored, but the whole name has to match: "tab" gives WXK_TAB, while "Lefty"
    // gives 0 although it starts with "Left".
    for (const auto& c : cases)
        EXPECT_EQ(GetKeyByString(c.name), c.code) << c.name;
}

TEST(KeyNames, MenuTextsUseTheToolkitNotation)
{
    EXPECT_EQ(ToMenuAcceleratorText(wxS("Cmd+L")), wxS("Ctrl+L"));
    // wxWidgets writes the Command key as Ctrl and the Control key as RawCtrl. Both have to be
    // converted in one pass: replacing Cmd first and Ctrl afterwards would turn Cmd into RawCtrl
    // too.
    EXPECT_EQ(ToMenuAcceleratorText(wxS("Ctrl+Cmd+L")), wxS("RawCtrl+Ctrl+L"));
    EXPECT_EQ(ToMenuAcceleratorText(wxS("F5")), wxS("F5"));
    EXPECT_EQ(ToMenuAcceleratorText(wxS("Cmd+BACKSPACE")), wxS("Ctrl+Back"));
    EXPECT_EQ(ToMenuAcceleratorText(wxS("Alt+Num7")), wxS("Alt+KP_7"));
    EXPECT_EQ(ToMenuAcceleratorText(wxS("Shift+NumIns")), wxS("Shift+KP_Insert"));
    EXPECT_EQ(ToMenuAcceleratorText(wxS("Alt+DEL")), wxS("Alt+DEL"));
    EXPECT_EQ(ToMenuAcceleratorText(wxString()), wxString());
}

} // namespace
