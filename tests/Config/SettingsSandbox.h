// A settings store of its own for one test: home, data and temporary folders in a
// fresh temporary folder, restored and removed afterwards.
#pragma once

#include "Config/zdConfig.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <map>
#include <string>
#include <sys/stat.h>

class SettingsSandbox
{
public:
    SettingsSandbox()
    {
        for (const char* name : {"HOME", "XDG_DATA_HOME", "TMPDIR"}) {
            const char* value = std::getenv(name);
            saved_[name] = {value != nullptr, value ? value : ""};
        }
        ::mkdir(root_.File("tmp").c_str(), 0700);
        ::setenv("HOME", root_.File("home").c_str(), 1);
        ::setenv("XDG_DATA_HOME", root_.File("data").c_str(), 1);
        ::setenv("TMPDIR", root_.File("tmp").c_str(), 1);
        zdConfig::Cleanup();
        zdConfig::SetupPaths(wxString(), wxString());
    }

    ~SettingsSandbox()
    {
        zdConfig::Cleanup();
        for (const auto& [name, value] : saved_) {
            if (value.first)
                ::setenv(name.c_str(), value.second.c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }

    SettingsSandbox(const SettingsSandbox&) = delete;
    SettingsSandbox& operator=(const SettingsSandbox&) = delete;

    zdConfig& Settings() { return *zdConfig::Instance(); }
    // The settings file as written by the last flush.
    std::string MainFile() const { return root_.File("data/zandolin/zdx.conf"); }
    const TempDir& Root() const { return root_; }

private:
    TempDir root_;
    std::map<std::string, std::pair<bool, std::string>> saved_;
};
