// Key capture for the Key Mapping page: every key the capture takes, with every set of
// modifiers, is stored as a text the menus' reader binds back to the same key and
// modifiers; the keys the reader cannot bind, and the characters that separate stored
// texts, are refused.
#include "menus/ShortcutCapture.h"

#include "menus/ShortcutKeys.h"

#include <wx/defs.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> CapturedKeys()
{
    std::vector<int> keys = {WXK_BACK,   WXK_TAB,  WXK_RETURN, WXK_ESCAPE, WXK_SPACE, WXK_DELETE,
                             WXK_INSERT, WXK_LEFT, WXK_UP,     WXK_RIGHT,  WXK_DOWN};
    for (int f = WXK_F1; f <= WXK_F24; ++f)
        keys.push_back(f);
    for (int c = '!'; c <= '~'; ++c)
        if (c != ':' && c != '|' && c != '+' && !(c >= 'a' && c <= 'z'))
            keys.push_back(c);
    return keys;
}

TEST(ShortcutCapture, EveryCapturedKeyBindsBackWithItsModifiers)
{
    for (const int key : CapturedKeys())
        for (int keySet = 3; keySet <= 4; ++keySet)
            for (int held = 0; held < 8; ++held) {
                const bool control = held & 1, alt = held & 2, shift = held & 4;
                const zdxCapturedShortcut captured =
                    CaptureShortcut(key, control, alt, shift, keySet);
                ASSERT_TRUE(captured.complete) << key;
                EXPECT_EQ(captured.stored.find(' '), wxString::npos) << captured.stored;
                zdxAccelList list;
                AddShortCutToAccelList(0, list, captured.stored + ":", 7);
                ASSERT_EQ(list.size(), 1u) << captured.stored;
                EXPECT_EQ(list[0].keyCode, key) << captured.stored;
                const int controlFlag = keySet == 4 ? kAccelCmd : kAccelCtrl;
                EXPECT_EQ(list[0].flags, (control ? controlFlag : 0) | (alt ? kAccelAlt : 0) |
                                             (shift ? kAccelShift : 0))
                    << captured.stored;
            }
}

TEST(ShortcutCapture, TheCasesOfTheNewKeyField)
{
    const struct
    {
        int key;
        bool control, alt, shift;
        int keySet;
        const char* shown;
        const char* stored;
        bool complete;
    } cases[] = {
        {'N', true, false, true, 4, "Cmd + Shift + N", "Cmd+Shift+N", true},
        {'N', true, false, true, 0, "Ctrl + Shift + N", "Ctrl+Shift+N", true},
        {'j', true, true, false, 2, "Ctrl + Alt + J", "Ctrl+Alt+J", true},
        {WXK_SPACE, true, false, false, 4, "Cmd + Space", "Cmd+Space", true},
        {WXK_F3, false, false, false, 0, "F3", "F3", true},
        {WXK_BACK, false, true, false, 0, "Alt + Back", "Alt+Back", true},
        {WXK_INSERT, false, false, true, 0, "Shift + Insert", "Shift+Insert", true},
        // Separators of the stored texts and keys the menus cannot bind leave the
        // modifiers only.
        {':', true, false, false, 0, "Ctrl + ", "Ctrl+", false},
        {'|', false, false, false, 0, "", "", false},
        {'+', true, false, false, 4, "Cmd + ", "Cmd+", false},
        {WXK_NUMPAD0, true, false, false, 0, "Ctrl + ", "Ctrl+", false},
        {WXK_NUMPAD_INSERT, false, false, false, 0, "", "", false},
        {WXK_CAPITAL, false, false, false, 0, "", "", false},
        {WXK_NUMLOCK, false, false, false, 0, "", "", false},
        {WXK_SCROLL, false, false, false, 0, "", "", false},
        {WXK_PAUSE, false, false, false, 0, "", "", false},
        {WXK_SHIFT, false, false, true, 0, "Shift + ", "Shift+", false},
        {WXK_CONTROL, true, false, false, 4, "Cmd + ", "Cmd+", false},
        {WXK_HOME, false, false, false, 0, "", "", false},
        {0x00E9, false, false, false, 0, "", "", false},
    };
    for (const auto& c : cases) {
        const zdxCapturedShortcut captured =
            CaptureShortcut(c.key, c.control, c.alt, c.shift, c.keySet);
        EXPECT_EQ(captured.shown, c.shown) << c.key;
        EXPECT_EQ(captured.stored, c.stored) << c.key;
        EXPECT_EQ(captured.complete, c.complete) << c.key;
    }
}

} // namespace
