// The judging of one file row: for each pair of present sides (0 and 1, and in a
// 3-way comparison 1 and 2, each pair on its own) whether the entries are identical,
// else which is newer, by the session's compare method, and which side could not be
// read. Entries of different kinds are never identical; two links are identical when
// their target texts are; special files are never opened.
//
// Runs on the thread that inserts or updates the row, under the tree lock.
#pragma once

#include <atomic>
#include <cstdint>
#include <wx/string.h>

class CDirResultNew;
struct directory_result_file_data;

enum class PairVerdict
{
    Same,
    Differ,
    ErrorFirst, // the first side could not be read (its code in errorCode)
    ErrorSecond,
    Stopped // the run was stopped during the comparison: not judged
};

class FilePairJudge
{
public:
    explicit FilePairJudge(CDirResultNew& engine) : m_engine(engine) {}

    // The status bits of row for the available sides (presence, file bit, verdicts,
    // not-compared and error bits); records the errors in the row and the run.
    // identical becomes 1 when a pair was identical.
    uint64_t CompareFiles(const directory_result_file_data* parent, directory_result_file_data* row,
                          const int available[3], int useChecksums, int& identical,
                          bool listingOnly);
    // One pair, sides 1-based (1 and 2, or 2 and 3).
    PairVerdict Identical(const directory_result_file_data* parent, directory_result_file_data* row,
                          int first, int second, int useChecksums, int32_t& errorCode);

    // The path of row's file on side (0-2): the parent's side path and the name.
    static wxString SidePath(const directory_result_file_data* parent,
                             const directory_result_file_data* row, int side);
    // Files opened to compare their contents since the engine was made.
    uint64_t ContentReads() const { return m_contentReads.load(); }

private:
    PairVerdict CompareContents(const directory_result_file_data* parent,
                                const directory_result_file_data* row, int a, int b,
                                int32_t& errorCode);
    bool IsTextFile(const directory_result_file_data* parent, directory_result_file_data* row);
    void MarkError(const directory_result_file_data* parent, directory_result_file_data* row,
                   int side, int32_t code);

    CDirResultNew& m_engine;
    std::atomic<uint64_t> m_contentReads{0};
};
