#include "menus/MenuItemText.h"

#include <gtest/gtest.h>

namespace {

CommandObject Command(const wchar_t* label, const wchar_t* keys, const wchar_t* customKeys,
                      const wchar_t* customLabel)
{
    CommandObject command;
    command.Label = label;
    command.ShortcutKey = keys;
    command.CustomShortcut = customKeys;
    command.CustomLabel = customLabel;
    return command;
}

TEST(MenuItemText, FollowsTheLabelAndKeyTable)
{
    const struct
    {
        CommandObject command;
        int mode;
        const wchar_t* text;
    } cases[] = {
        {Command(L"&Open", L"Ctrl+L:Ctrl+L:Ctrl+L:Ctrl+L:Cmd+L", L"::::", L""), 4,
         L"&Open\tCtrl+L"},
        {Command(L"&Open", L"Ctrl+L:Ctrl+L:Ctrl+L:Ctrl+L:Cmd+L", L"::::", L""), 0,
         L"&Open\tRawCtrl+L"},
        {Command(L"&Open", L"Ctrl+L:Ctrl+L:Ctrl+L:Ctrl+L:Cmd+L", L"::::", L"O&pen It"), 4,
         L"O&pen It\tCtrl+L"},
        {Command(L"A---B", L"::::", L"::::", L""), 4, L"A<-->B\t"},
        {Command(L"&Open", L"::::Cmd+L", L"::::Cmd+Shift+O", L""), 4, L"&Open\tCtrl+Shift+O"},
        {Command(L"A---B", L"::::Cmd+L", L"::::F5", L""), 4, L"A<-->B\tF5"},
        {Command(L"&Open", L"::::Cmd+L", L"::::NONE", L""), 4, L"&Open"},
        {Command(L"A---B", L"::::Cmd+L", L"::::NONE", L""), 4, L"A<-->B"},
        {Command(L"&Open", L"::::Cmd+L", L"::::NONE", L"Mine"), 4, L"Mine"},
        {Command(L"&Open", L"::::Cmd+L", L"::::", L""), -1, L"&Open\t"},
        {Command(L"&Open", L"::::Ctrl+Cmd+L", L"", L""), 4, L"&Open\tRawCtrl+Ctrl+L"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComposeMenuItemText(c.command, c.mode), c.text) << c.text;
}

} // namespace
