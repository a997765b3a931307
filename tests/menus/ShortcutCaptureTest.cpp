// Key capture for the Key Mapping page: keys named as the key table writes them, the
// held modifiers named "Cmd", "Alt", "Shift" in that order; every key the capture
// stores, with every set of modifiers, is a text the menus' reader binds back to the
// same key and modifiers; the keys the reader cannot bind, and the characters that
// separate stored texts, are not stored.
#include "menus/ShortcutCapture.h"

#include "menus/ShortcutKeys.h"

#include <wx/defs.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every key code the capture stores, from the characters to the toolkit's last key code
// (small letters never come from a key-down event).
std::vector<int> CapturedKeys()
{
    std::vector<int> keys;
    for (int code = 0; code <= WXK_SPECIAL20 + 100; ++code)
        if (!(code >= 'a' && code <= 'z') && CaptureShortcut(code, false, false, false).complete)
            keys.push_back(code);
    return keys;
}

TEST(ShortcutCapture, EveryCapturedKeyBindsBackWithItsModifiers)
{
    const std::vector<int> keys = CapturedKeys();
    // The printable characters but the three separators, eleven named keys, the eleven
    // keys of the numeric pad and F1 to F24.
    EXPECT_EQ(keys.size(), (127u - 33u - 3u - 26u) + 11u + 11u + 24u);
    for (const int key : keys)
        for (int held = 0; held < 8; ++held) {
            const bool command = held & 1, alt = held & 2, shift = held & 4;
            const zdxCapturedShortcut captured = CaptureShortcut(key, command, alt, shift);
            ASSERT_TRUE(captured.complete) << key;
            EXPECT_EQ(captured.stored.find(' '), wxString::npos) << captured.stored;
            zdxAccelList list;
            AddShortCutToAccelList(0, list, captured.stored + ":", 7);
            ASSERT_EQ(list.size(), 1u) << captured.stored;
            EXPECT_EQ(list[0].keyCode, key) << captured.stored;
            EXPECT_EQ(list[0].flags,
                      (command ? kAccelCmd : 0) | (alt ? kAccelAlt : 0) | (shift ? kAccelShift : 0))
                << captured.stored;
        }
}

TEST(ShortcutCapture, TheCasesOfTheNewKeyField)
{
    const struct
    {
        int key;
        bool command, alt, shift;
        const char* shown;
        const char* stored;
        bool complete;
    } cases[] = {
        {WXK_F1, true, false, true, "Cmd + Shift + F1", "Cmd+Shift+F1", true},
        {'j', true, true, false, "Cmd + Alt + J", "Cmd+Alt+J", true},
        {WXK_SPACE, true, false, false, "Cmd + Space", "Cmd+Space", true},
        {WXK_F3, false, false, false, "F3", "F3", true},
        {WXK_BACK, false, true, false, "Alt + BACKSPACE", "Alt+BACKSPACE", true},
        {WXK_DELETE, true, false, false, "Cmd + DEL", "Cmd+DEL", true},
        {WXK_ESCAPE, false, false, true, "Shift + ESC", "Shift+ESC", true},
        {WXK_INSERT, false, false, true, "Shift + INS", "Shift+INS", true},
        {WXK_TAB, false, false, false, "TAB", "TAB", true},
        {WXK_LEFT, false, true, false, "Alt + Left", "Alt+Left", true},
        {WXK_NUMPAD0, true, false, false, "Cmd + Num 0", "Cmd+Num0", true},
        {WXK_NUMPAD9, false, false, false, "Num 9", "Num9", true},
        {WXK_NUMPAD_INSERT, false, false, false, "Num Ins", "NumIns", true},
        // The lock keys are named, but the menus cannot bind them.
        {WXK_CAPITAL, false, false, false, "CAPSLOCK", "", false},
        {WXK_NUMLOCK, true, false, false, "Cmd + NUMLOCK", "Cmd+", false},
        {WXK_SCROLL, false, false, false, "SCROLLLOCK", "", false},
        // Separators of the stored texts and keys without a name leave the modifiers.
        {':', true, false, false, "Cmd + ", "Cmd+", false},
        {'|', false, false, false, "", "", false},
        {'+', true, false, false, "Cmd + ", "Cmd+", false},
        {WXK_NUMPAD_ADD, false, false, false, "", "", false},
        {WXK_PAUSE, false, false, false, "", "", false},
        {WXK_HOME, false, false, false, "", "", false},
        {0x00E9, false, false, false, "", "", false},
        // A modifier key pressed counts as held.
        {WXK_SHIFT, false, false, false, "Shift + ", "Shift+", false},
        {WXK_CONTROL, false, false, false, "Cmd + ", "Cmd+", false},
        {WXK_ALT, true, false, false, "Cmd + Alt + ", "Cmd+Alt+", false},
    };
    for (const auto& c : cases) {
        const zdxCapturedShortcut captured = CaptureShortcut(c.key, c.command, c.alt, c.shift);
        EXPECT_EQ(captured.shown, c.shown) << c.key;
        EXPECT_EQ(captured.stored, c.stored) << c.key;
        EXPECT_EQ(captured.complete, c.complete) << c.key;
    }
}

} // namespace
