// What the archive tests share: other tools run from an argument vector (tar, bsdtar,
// zip, unzip, gzip, bzip2, Python), the trees archives are made from, listings as
// the oracles give them, manifests of folders, and a scripted password prompt.
#pragma once

#include "ArchivesModule/ArchivePasswordPrompt.h"
#include "ArchivesModule/ArchiveReader.h"
#include "platform/Process.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace archive_test {

// Runs argv (argv[0] a program found in /usr/bin or /bin) in folder with
// LC_ALL=C.UTF-8 and TZ=UTC; the exit status, output and errors.
zdPlatform::ProcessOutput RunTool(const std::vector<std::string>& argv,
                                  const std::string& folder = std::string());
// Runs and expects exit status 0 (a failed expectation names the command).
bool RunOk(const std::vector<std::string>& argv, const std::string& folder = std::string());
// Debian's Python with a script and its arguments.
zdPlatform::ProcessOutput Python(const std::string& script,
                                 const std::vector<std::string>& arguments = {});

// A tree of real files: a part of the program's own sources and of the toolkit's
// headers, plus the awkward cases: a long name, UTF-8 and Latin-1 names, a hard link,
// a symbolic link and an empty folder. Returns the tree's folder (root/name).
std::string MakeTree(const std::string& root, const std::string& name = "tree");
// A file of 4 GiB + 1 byte whose only data is its last byte.
void MakeSparseFile(const std::string& path);

// One row of a listing: name bytes (no trailing "/"), kind (f d l h o), size, time.
struct Row
{
    std::string name;
    char kind = 'f';
    std::uint64_t size = 0;
    std::int64_t mtime = 0;
    bool operator<(const Row& other) const { return name < other.name; }
};

std::vector<Row> ListWithReader(const std::string& archive, ArchiveKind kind);
std::vector<Row> ListWithPythonTar(const std::string& archive);
std::vector<Row> ListWithPythonZip(const std::string& archive);
// bsdtar -tv: names, kinds and sizes (its times are shown in minutes).
std::vector<Row> ListWithBsdtar(const std::string& archive);

// Every entry below folder (not following links): path -> "type size mode mtime digest
// or link target". Two manifests differ exactly when something changed.
std::map<std::string, std::string> Manifest(const std::string& folder);

// Regular files below folder: relative path -> contents.
std::map<std::string, std::string> RegularFiles(const std::string& folder);

std::string Sha256(const std::string& path);

// A file name as a test name: letters and digits, everything else "_".
std::string TestNameOf(std::string name);

// The program's own reading of file names (what the toolkit sets up on the desktop,
// in the C locale and in UTF-8 ones alike): UTF-8, bytes that are not kept as such.
void UseProgramFileNames();

// Answers password questions from a script; records what was asked.
class ScriptedPasswords : public ArchivePasswordPrompt
{
public:
    ScriptedPasswords();
    ~ScriptedPasswords() override;

    // Each question takes the next answer; Cancel when none is left.
    void Answer(const wxString& password);
    void Cancel();
    // Every question is answered with this one.
    void AlwaysAnswer(const wxString& password);

    int AskArchivePassword(int sessionId, bool repack, wxString& password) override;

    int Asked() const { return m_asked.load(); }
    int AskedForRepack() const { return m_repackAsked.load(); }

private:
    std::mutex m_mutex;
    std::deque<std::pair<bool, wxString>> m_answers;
    bool m_always = false;
    wxString m_alwaysAnswer;
    std::atomic<int> m_asked{0};
    std::atomic<int> m_repackAsked{0};
    ArchivePasswordPrompt* m_previous;
};

} // namespace archive_test
