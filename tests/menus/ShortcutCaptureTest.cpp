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

// Every key code the capture names, from the characters to the toolkit's last key code
// (small letters never come from a key-down event).
std::vector<int> CapturedKeys()
{
    std::vector<int> keys;
    for (int code = 0; code <= WXK_SPECIAL20 + 100; ++code)
        if (!(code >= 'a' && code <= 'z') && CaptureShortcut(code, false, false, false, 0).complete)
            keys.push_back(code);
    return keys;
}

TEST(ShortcutCapture, EveryCapturedKeyBindsBackWithItsModifiers)
{
    const std::vector<int> keys = CapturedKeys();
    // The printable characters but the three separators, eleven named keys and F1 to F24.
    EXPECT_EQ(keys.size(), (127u - 33u - 3u - 26u) + 11u + 24u);
    for (const int key : keys)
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
        {'N', true, false, true, 4, "Ctrl + Shift + N", "Cmd+Shift+N", true},
        {'N', true, false, true, 0, "Ctrl + Shift + N", "Ctrl+Shift+N", true},
        {'j', true, true, false, 2, "Ctrl + Alt + J", "Ctrl+Alt+J", true},
        {WXK_SPACE, true, false, false, 4, "Ctrl + Space", "Cmd+Space", true},
        {WXK_F3, false, false, false, 0, "F3", "F3", true},
        {WXK_BACK, false, true, false, 0, "Alt + Back", "Alt+Back", true},
        {WXK_INSERT, false, false, true, 0, "Shift + Insert", "Shift+Insert", true},
        // Separators of the stored texts and keys the menus cannot bind leave the
        // modifiers only.
        {':', true, false, false, 0, "Ctrl + ", "Ctrl+", false},
        {'|', false, false, false, 0, "", "", false},
        {'+', true, false, false, 4, "Ctrl + ", "Cmd+", false},
        {WXK_NUMPAD0, true, false, false, 0, "Ctrl + ", "Ctrl+", false},
        {WXK_NUMPAD_INSERT, false, false, false, 0, "", "", false},
        {WXK_CAPITAL, false, false, false, 0, "", "", false},
        {WXK_NUMLOCK, false, false, false, 0, "", "", false},
        {WXK_SCROLL, false, false, false, 0, "", "", false},
        {WXK_PAUSE, false, false, false, 0, "", "", false},
        {WXK_SHIFT, false, false, true, 0, "Shift + ", "Shift+", false},
        {WXK_CONTROL, true, false, false, 4, "Ctrl + ", "Cmd+", false},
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
