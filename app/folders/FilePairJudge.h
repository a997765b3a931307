// The judging of one file row: for each pair of present sides (0 and 1, and in a
// 3-way comparison 1 and 2, each pair on its own) whether the entries are identical,
// else which is newer, by the session's compare method, and which side could not be
// read. Entries of different kinds are never identical; two links are identical when
// their target texts are; special files are never opened.
//
// Runs on the thread that inserts or updates the row, under the tree lock, or on the
// matching's helper threads for rows not linked yet (each with its JudgeFolders).
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <wx/string.h>

class CDirResultNew;
class RemoteFileCopy;
struct directory_result_file_data;

enum class PairVerdict
{
    Same,
    Differ,
    ErrorFirst, // the first side could not be read (its code in errorCode)
    ErrorSecond,
    Stopped // the run was stopped during the comparison: not judged
};

// The folders of the sides kept open while their files are compared one after another,
// so each file is opened by its name alone. One thread uses one.
class JudgeFolders
{
public:
    JudgeFolders() = default;
    ~JudgeFolders() { Forget(); }
    JudgeFolders(const JudgeFolders&) = delete;
    JudgeFolders& operator=(const JudgeFolders&) = delete;

    // Opens name below the side's folder path (side 0-2), opening that folder first
    // when it is not the one open.
    int OpenFile(int side, const wchar_t* folderPath, const wchar_t* name, int& fd);
    void Forget();

private:
    struct Folder
    {
        std::wstring path;
        int fd = -1;
        int error = 0;
    };
    Folder m_folders[3];
};

class FilePairJudge
{
public:
    explicit FilePairJudge(CDirResultNew& engine) : m_engine(engine) {}

    // The status bits of row for the available sides (presence, file bit, verdicts,
    // not-compared and error bits); records the errors in the row and the run.
    // identical becomes 1 when a pair was identical. folders: the calling thread's
    // open folders (none: the judge's own, under the tree lock).
    uint64_t CompareFiles(const directory_result_file_data* parent, directory_result_file_data* row,
                          const int available[3], int useChecksums, int& identical,
                          bool listingOnly, JudgeFolders* folders = nullptr);
    // One pair, sides 1-based (1 and 2, or 2 and 3).
    PairVerdict Identical(const directory_result_file_data* parent, directory_result_file_data* row,
                          int first, int second, int useChecksums, int32_t& errorCode,
                          JudgeFolders* folders = nullptr);
    // Whether judging the engine's files may run on several threads at once: contents
    // compared byte by byte (the text comparison of method 2 is the window's and runs on
    // one thread).
    bool ParallelSafe() const;

    // The path of row's file on side (0-2): the parent's side path and the name.
    static wxString SidePath(const directory_result_file_data* parent,
                             const directory_result_file_data* row, int side);
    // Files opened to compare their contents since the engine was made.
    uint64_t ContentReads() const { return m_contentReads.load(); }
    // Closes the judge's own open folders.
    void ForgetFolders() { m_folders.Forget(); }

private:
    PairVerdict CompareContents(const directory_result_file_data* parent,
                                const directory_result_file_data* row, int a, int b,
                                int32_t& errorCode, JudgeFolders& folders);
    PairVerdict CompareOpenPair(int fdA, int fdB, uint64_t size, int32_t& errorCode);
    PairVerdict CompareArchivedContents(const directory_result_file_data* parent,
                                        directory_result_file_data* row, int a, int b,
                                        int32_t& errorCode);
    // A pair with a remote side: its remote files fetched (ahead of the judge where the
    // run planned them, else downloaded now), then compared as text (asText) or byte by
    // byte.
    PairVerdict CompareWithRemote(const directory_result_file_data* parent,
                                  directory_result_file_data* row, int a, int b, bool asText,
                                  int32_t& errorCode);
    // The verdict by the server's checksum of the remote side's file against the
    // local side's digest, where the run was given that checksum; none otherwise.
    std::optional<PairVerdict> ByServerChecksum(const directory_result_file_data* parent,
                                                const directory_result_file_data* row, int a,
                                                int b);
    // Same when the remote file of side is in copy, else why not.
    PairVerdict FetchRemote(const directory_result_file_data* parent,
                            directory_result_file_data* row, int side,
                            std::shared_ptr<const RemoteFileCopy>& copy, int32_t& errorCode);
    bool IsTextFile(const directory_result_file_data* parent, directory_result_file_data* row);
    void MarkError(const directory_result_file_data* parent, directory_result_file_data* row,
                   int side, int32_t code);

    CDirResultNew& m_engine;
    std::atomic<uint64_t> m_contentReads{0};
    JudgeFolders m_folders; // the tree lock guards it
};
