// The encodings of the files named on the command line, judged on threads of their
// own while the windows are built, so the first comparison does not wait for a scan
// of every byte on the main thread; the same threads then make the memory of the
// files' line tables resident, so the decoding does not wait for the system to zero
// it. A pane loading one of these files takes the answer once, when the file is still
// the one that was judged; any other load judges its file itself. Threads: Start on
// one thread, Take from any; m_mutex guards m_checks, and each check's thread writes
// only its own entry. Take waits for a check that reads at most a file the comparison
// maps whole.
#pragma once

#include <wx/string.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <vector>

class EncodingPrecheck
{
public:
    // The program's one precheck.
    static EncodingPrecheck& Shared();

    EncodingPrecheck() = default;
    ~EncodingPrecheck();
    EncodingPrecheck(const EncodingPrecheck&) = delete;
    EncodingPrecheck& operator=(const EncodingPrecheck&) = delete;

    // Starts judging the files at paths as a text comparison in compareMode (3 or 4)
    // would open them, in place of any earlier answers; paths that are not regular
    // files are left out. Called from one thread.
    void Start(const std::vector<wxString>& paths, int compareMode);
    // The detector's answer for the file now at path, waiting for its check to end;
    // nothing when that file was not checked, was changed since, or was taken before.
    std::optional<int> Take(const wxString& path);

private:
    // What tells one version of a file from another.
    struct Identity
    {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified = {};
        timespec changed = {};

        static std::optional<Identity> Of(const struct stat& status);
        bool operator==(const Identity& other) const;
        bool operator!=(const Identity& other) const { return !(*this == other); }
    };

    struct Check
    {
        wxString path;
        Identity identity;
        bool done = false;
        bool taken = false;
        std::optional<int> encoding;
    };

    // One file's check, on a thread of its own.
    void Run(std::size_t index, const wxString& path, const Identity& identity, int compareMode,
             bool keepAhead);
    static int Detect(const wxString& path, const unsigned char* bytes, std::uint64_t size,
                      std::uint64_t length);
    static void KeepTablesAhead(const unsigned char* bytes, std::uint64_t length);
    void Finish(std::size_t index, std::optional<int> encoding);

    std::mutex m_mutex;
    std::condition_variable m_finished;
    std::vector<Check> m_checks;
    std::vector<std::thread> m_threads;
};
