// Fuzz targets that load the settings store: one sandbox of home, data and
// temporary folders for the whole run, the two files written from the input before
// each load, and whatever the store leaves behind (backups, session folders)
// cleared after it.
#pragma once

#include "Config/SettingsSandbox.h"

#include <wx/debug.h>

#include <filesystem>
#include <string>

#include <stdlib.h>

namespace settings_input {

inline SettingsSandbox& Sandbox()
{
    // In memory where possible: the store syncs every file it writes.
    static const bool inMemory =
        std::filesystem::is_directory("/dev/shm") && ::setenv("TMPDIR", "/dev/shm", 1) == 0;
    (void)inMemory;
    // The toolkit reports the malformed lines it reads past; they are the input here.
    wxSetAssertHandler(nullptr);
    static SettingsSandbox sandbox;
    return sandbox;
}

inline zdConfig& Load(const std::string& main, const std::string& volatileFile)
{
    Sandbox();
    zdConfig::Cleanup();
    TempDir::WriteFile(zdConfig::ConfigFilePath().ToStdString(), main);
    TempDir::WriteFile(zdConfig::VolatileFilePath().ToStdString(), volatileFile);
    return *zdConfig::Instance();
}

inline void Clear()
{
    namespace fs = std::filesystem;
    zdConfig::Cleanup();
    for (const char* name : {"data/zandolin", "tmp"})
        for (const fs::directory_entry& entry :
             fs::directory_iterator(Sandbox().Root().File(name))) {
            std::error_code ignored;
            fs::remove_all(entry.path(), ignored);
        }
}

} // namespace settings_input
