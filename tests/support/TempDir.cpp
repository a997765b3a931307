/*
 * Creates a uniquely named folder on construction and deletes it with its contents on destruction,
 * so the object's lifetime bounds what a test puts there. The static helpers work on whatever path
 * they are given and share no state with the object.
 */
#include "TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

TempDir::TempDir() : TempDir(std::filesystem::temp_directory_path().string()) {}

TempDir::TempDir(const std::string& base)
{
    // mkdtemp overwrites the six X in place, so the pattern must be a writable string; the folder
    // gets mode 0700.
    std::string pattern = (std::filesystem::path(base) / "zdtest-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed below " + base);
    path_ = pattern;
}

TempDir::~TempDir()
{
    // Filesystem errors land in ec and are ignored, since an exception leaving a destructor would
    // end the test program.
    std::error_code ec;
    // Tests may leave read-only folders behind; open them up so removal works.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (!it->is_symlink(ec)) // changing a link's mode would change its target's
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

void TempDir::WriteFile(const std::string& path, const std::string& contents)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

std::string TempDir::ReadFile(const std::string& path)
{
    // A file that cannot be opened gives an empty string, the same answer as an empty file.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool TempDir::Exists(const std::string& path)
{
    return std::filesystem::exists(path);
}

std::set<std::string> TempDir::Names(const std::string& folder)
{
    std::set<std::string> names;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec);
         it != std::filesystem::directory_iterator(); it.increment(ec))
        names.insert(it->path().filename().string());
    return names;
}
