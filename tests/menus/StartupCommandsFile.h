// A settings store of its own holding the commands file as the program writes it at
// start-up, for the tests of what edits that file.
#pragma once

#include "Config/SettingsSandbox.h"
#include "Generated/Commands.h"
#include "Generated/CommandsXMLWriter.h"
#include "files/UserDirectories.h"
#include "support/TempDir.h"

#include <string>

class StartupCommandsFile
{
public:
    StartupCommandsFile()
    {
        InitCommandStrings();
        written_ = CreateZdxUserDirectory() && zdxCommandsXMLWriter::WriteXMLFromStructs();
        original_ = Bytes();
    }

    bool Written() const { return written_; }
    // The file as the start-up writer left it, and as it is now.
    const std::string& Original() const { return original_; }
    static std::string Bytes() { return TempDir::ReadFile(GetCommandsXmlPath().utf8_string()); }
    SettingsSandbox& Sandbox() { return sandbox_; }

private:
    SettingsSandbox sandbox_;
    bool written_ = false;
    std::string original_;
};
