// How the settings file holds what the program keeps: a text as the upper-case
// hexadecimal of its UTF-8 bytes, one "key=value" line a setting.
#pragma once

#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <string>

inline std::string StoredText(const std::string& text)
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (const unsigned char c : text) {
        hex += kDigits[c >> 4];
        hex += kDigits[c & 15];
    }
    return hex;
}

// The main settings file's line of key (spaces written "\ "), empty when it has none.
inline std::string SettingsLine(const DesktopProgram& desktop, const std::string& key)
{
    const std::string text = TempDir::ReadFile(desktop.OwnFolder() + "/zdx.conf");
    const size_t at = text.find("\n" + key + "=");
    if (at == std::string::npos)
        return std::string();
    const size_t end = text.find('\n', at + 1);
    return text.substr(at + 1, end - at - 1);
}
