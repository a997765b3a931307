// The command table as the build generates it from resources/commands/CommandTable.tsv:
// the English texts of every command, in table order.
#pragma once

#include <cstddef>

// The ten text fields of one command, in record order (see Commands.h); never null.
struct CommandTexts
{
    const wchar_t* Label;
    const wchar_t* Name;
    const wchar_t* ID;
    const wchar_t* ShortcutKey;
    const wchar_t* CustomShortcut;
    const wchar_t* Style;
    const wchar_t* Description;
    const wchar_t* Group;
    const wchar_t* bitmap;
    const wchar_t* CustomLabel;
};

extern const CommandTexts kCommandTableRows[];
extern const std::size_t kCommandTableRowCount;
