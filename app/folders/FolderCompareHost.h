// What the folder compare engine needs of the compare window that owns it, and no
// more: the settings of the current folder mode, the session's stop request and
// progress, the validation handshake and the output, method 2's text comparison of a
// pair, the type detector, the archive lister, the texts' caches, the bodies of the
// scan and matching threads, and the few window steps the validation takes. The
// compare window implements it; tests use FolderCompareHostFake.
//
// Threads: the methods marked "any thread" are called from the engine's workers; the
// others only from the user-interface thread (inside ValidateResult).
#pragma once

#include "folders/FolderRunSettings.h"

#include <cstdint>
#include <memory>
#include <wx/string.h>

class ArchiveLister;
class FileKindDetector;
class FolderColumnTexts;
class zdxProgressReporter;
struct directory_result_file_data;
struct stDirScanParams;
struct stDirCompareParamsNew;
struct FolderRunReport;

enum class TextPairAnswer
{
    Same,
    Differ,
    Failed, // not compared as text (the pair is then compared byte by byte)
    // The first (second) file could not be had at all (an archive entry that does not
    // unpack): the pair's error.
    UnreadableFirst,
    UnreadableSecond
};

class FolderCompareHost
{
public:
    virtual ~FolderCompareHost() = default;

    // Any thread.
    virtual FolderRunSettings GetRunSettings() = 0;
    virtual bool IsStopped() = 0;
    // A progress reporter for one run, used by the worker that asks for it.
    virtual std::unique_ptr<zdxProgressReporter> MakeProgress() = 0;
    // Method 2: the two files compared as text under the session's ignore options.
    virtual TextPairAnswer CompareTextFiles(const wxString& pathA, const wxString& pathB) = 0;
    // Full and smart comparisons read an archive side's files: path (below the archive
    // file, as the engine names it) becomes a file that can be read, its unpacked copy;
    // an entry with a password asks for it as opening the entry does. False when it
    // cannot be had (why says why): the pair is then not compared, never taken as alike.
    virtual bool ArchivedFileCopy(wxString& path, wxString& why) = 0;
    // A file of a pair ended before its listed size while the two were compared byte by
    // byte: the user is told that the result may be wrong (the pair is then not called
    // identical, and its error is recorded by the run). Waits for the answer.
    virtual void ReportReadError() = 0;
    virtual FileKindDetector& KindDetector() = 0;
    virtual ArchiveLister& Archives() = 0;
    virtual FolderColumnTexts& ColumnTexts() = 0;
    virtual wxString DateTimeFormat() = 0;
    // Queues the validation to the user-interface thread, whose handler calls
    // CDirResultNew::OnValidateRequest(remoteFlags).
    virtual void RequestValidation(unsigned remoteFlags) = 0;
    // Queues the run's report to the output window.
    virtual void WriteRunReport(const FolderRunReport& report) = 0;
    // The scan body of one side and the matching body: the window lists remote sides
    // and adds its own steps around the engine's CDirResultNew::RunSideScan and
    // CDirResultNew::RunMatching, which the bodies call.
    virtual void SubFolderScanThread(stDirScanParams& params) = 0;
    virtual void CompareFolderThread(stDirCompareParamsNew& params) = 0;
    // The window was closed while the run went on: no validation is asked for.
    virtual bool IsClosePending() = 0;
    // Remote sides: whether the session recorded the remote path as deleted.
    virtual bool IsFTPFileDeleted(int side, const wxString& path) = 0;
    // The window's result-only state (a run only validates the rows it has).
    virtual bool GetResultOnly() = 0;
    virtual void SetResultOnly(bool resultOnly) = 0;

    // User-interface thread.
    virtual bool HasFolderPane() = 0;
    virtual int GetFilterDirHide() = 0;
    virtual bool GetCRCConfirmed() = 0;
    // The session's 60 summary counters and its all-identical flag.
    virtual void SetSummary(const int32_t* counts, bool allIdentical) = 0;
    virtual void ExpandItem(directory_result_file_data* row) = 0;
    virtual void ExpandAll(directory_result_file_data* row, bool recursive) = 0;
};
