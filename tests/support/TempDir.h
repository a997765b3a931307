// A fresh private folder for one test, removed with everything in it afterwards.
#pragma once
#include <set>
#include <string>

class TempDir
{
public:
    TempDir();
    // The folder below base instead of the temporary folder (throws when it cannot be made).
    explicit TempDir(const std::string& base);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

    static void WriteFile(const std::string& path, const std::string& contents);
    static std::string ReadFile(const std::string& path);
    static bool Exists(const std::string& path);
    // The names of the entries directly in folder; none when it cannot be read.
    static std::set<std::string> Names(const std::string& folder);

private:
    std::string path_;
};
