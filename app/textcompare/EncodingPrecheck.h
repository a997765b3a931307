// The encodings of the files named on the command line, judged on threads of their
// own while the windows are built, so the first comparison does not wait for a scan
// of every byte on the main thread; the same threads then decode the files into
// line tables (DecodedAhead), so the comparison does not wait for the decoding. A pane loading one
// of these files takes the answer once, when the file is still the one that was judged; any other
// load judges its file itself. Threads: Start on one thread, Take from any; m_mutex guards
// m_checks, and each check's thread writes only its own entry. Take waits for a check, which
// reads no more of its file than the load's detector would.
#pragma once

#include "textmodel/FileIdentity.h"

#include <wx/string.h>

#include <atomic>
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
    // Waits for every check to end: before the toolkit the checks use goes away.
    // Called from the thread that starts them.
    void Wait();

private:
    using Identity = FileIdentity;

    struct Check
    {
        wxString path;
        Identity identity;
        bool done = false;
        bool taken = false;
        bool decodeAhead = false;
        std::optional<int> encoding;
    };

    // One file's check, on a thread of its own.
    void Run(std::size_t index, const wxString& path, const Identity& identity, int compareMode,
             bool decodeAhead);
    static int Detect(const wxString& path, const unsigned char* bytes, std::uint64_t size,
                      std::uint64_t length);
    static std::optional<int> DetectThroughWindows(const wxString& path);
    // About the bytes the line table of a file of length bytes takes.
    static std::uint64_t TableBytes(const unsigned char* bytes, std::uint64_t length);
    // Takes bytes of the memory the tables decoded ahead may use: false when too few are left.
    bool ReserveAhead(std::uint64_t bytes);
    void Finish(std::size_t index, std::optional<int> encoding);

    // The threads are detached and counted, so a program that ends before it has
    // joined them leaves none behind unjoined.
    void Ended();

    std::mutex m_mutex;
    std::condition_variable m_finished;
    std::condition_variable m_ended;
    std::vector<Check> m_checks;
    std::size_t m_running = 0;
    std::atomic<std::uint64_t> m_aheadLeft{0};
};
