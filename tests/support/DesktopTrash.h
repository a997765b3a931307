// The desktop trash in tests: GLib reads the home and data folders once per process,
// so a test points it at its sandbox (and back afterwards) for the trash of the code
// under test to be the sandbox's; and reads what a trash folder holds.
#pragma once

#include "support/TempDir.h"

#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>

extern "C" {
// GLib's own hook for tests that isolate the user folders.
void g_set_user_dirs(const char* firstType, ...);
const char* g_get_home_dir();
const char* g_get_user_data_dir();
}

class GlibUserFolders
{
public:
    // Makes home and data, which the trash needs to exist.
    GlibUserFolders(const std::string& home, const std::string& data)
        : m_home(g_get_home_dir()), m_data(g_get_user_data_dir())
    {
        ::mkdir(home.c_str(), 0700);
        ::mkdir(data.c_str(), 0700);
        g_set_user_dirs("HOME", home.c_str(), "XDG_DATA_HOME", data.c_str(), nullptr);
    }
    ~GlibUserFolders()
    {
        g_set_user_dirs("HOME", m_home.c_str(), "XDG_DATA_HOME", m_data.c_str(), nullptr);
    }
    GlibUserFolders(const GlibUserFolders&) = delete;
    GlibUserFolders& operator=(const GlibUserFolders&) = delete;

private:
    std::string m_home;
    std::string m_data;
};

// One entry of a trash folder: its name under files/ and its record under info/.
struct TrashedEntry
{
    std::string name;
    std::string path; // where it was deleted from, unescaped
    std::string deletionDate;
};

inline std::string UnescapedTrashPath(const std::string& text)
{
    std::string path;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            path += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            path += text[i];
        }
    }
    return path;
}

// The entries of trash (a folder holding files/ and info/), by their records.
inline std::vector<TrashedEntry> TrashedEntries(const std::string& trash)
{
    std::vector<TrashedEntry> entries;
    for (const std::string& name : TempDir::Names(trash + "/files")) {
        TrashedEntry entry{name, "", ""};
        std::ifstream info(trash + "/info/" + name + ".trashinfo");
        for (std::string line; std::getline(info, line);) {
            if (line.rfind("Path=", 0) == 0)
                entry.path = UnescapedTrashPath(line.substr(5));
            else if (line.rfind("DeletionDate=", 0) == 0)
                entry.deletionDate = line.substr(13);
        }
        entries.push_back(entry);
    }
    return entries;
}
