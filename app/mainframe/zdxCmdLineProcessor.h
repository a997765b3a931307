// Turns the parsed command line into options (ParseToken) and applies them to the
// first compare window (ProcessParameter). The run-only options ("r", "ft", "fb")
// go into that window's session, never into the saved settings.
#pragma once

#include "mainframe/StartupSessionPlan.h"
#include "mainframe/zdCmdLineOptions.h"

#include <functional>

class wxCmdLineParser;
class zdxCmdLineTarget;

// View command ids the display-filter switches queue.
constexpr int kIdViewAll = 30032;
constexpr int kIdViewDifferences = 30033;
constexpr int kIdViewMatching = 30034;

class zdxCmdLineProcessor
{
public:
    // Whether a file (existing or not, never a folder) is text; the program asks the
    // file-type detection.
    using TextJudge = std::function<bool(const wxString& path)>;
    // Called for "prf" with a name.
    using RunProfileSink = std::function<void(const wxString& name)>;

    explicit zdxCmdLineProcessor(TextJudge judge = {});

    void SetRunProfileSink(RunProfileSink sink) { m_runProfileSink = std::move(sink); }

    void ParseToken(wxCmdLineParser& parser);
    void ResetCmdLineOptions();

    const zdCmdLineOptions& Options() const { return m_options; }
    unsigned CompareMode() const { return m_compareMode; }
    bool IsEmpty() const { return m_options.nothingGiven; }
    // Named files or folders make the start a comparison of their own.
    zdxCommandLineStart StartKind() const;
    // "o" or "op": the run is unattended.
    bool OutputRequested() const { return m_options.outputFile || m_options.appendOutput; }

    // The kind of a path: an existing folder 2; an archive by its extension as the
    // compare mode read so far says; any other file 1 when judged text, else 3.
    int IDFileFolderArchive(const wxString& path) const;
    // Chooses the mode from the path lists when no mode switch was given.
    void SwitchlessCompare();
    // Whether the server of a remote address calls it a folder.
    using RemoteFolderJudge = std::function<bool(const wxString& address)>;
    // A remote address written without its closing "/" names a folder when isFolder says
    // so: it is taken as one, and the mode is chosen again unless a switch named it.
    void SettleRemoteFolders(const RemoteFolderJudge& isFolder);
    // Each remote address among the paths as write gives it (a short one in its long
    // form); the mode is not chosen again, an address stays an address.
    void RewriteRemoteAddresses(const std::function<wxString(const wxString&)>& write);
    // Whether what the comparison is, or which sides it has in which order, depends on
    // the servers' answers for the remote addresses that may name folders without
    // saying so. Not when each answer gives the same file comparison of the same sides:
    // such a side, a folder or not, is then fetched as the file it was given as.
    bool RemoteFolderAnswersMatter() const;
    // True when path ends with the extension of an entry ("*.txt|Text File") of list,
    // or of the built-in twelve when list is empty; letter case counts.
    static bool CheckExtention(const wxString& path, const std::vector<wxString>& list);

    // The paths that take part in the chosen mode, side 1 first.
    std::vector<wxString> ModePaths() const;

    void SetTargetWindow(zdxCmdLineTarget* target) { m_target = target; }
    // Applies everything but the quick check and the output request, which the
    // program settles before its windows exist.
    void ProcessParameter();

    void ProcessCompareMode();
    void ProcessIgnoreOption();
    void ProcessOtherParameters();
    void SetFolderCompareMethod();
    void SetFolderRecursiveMode();
    void SetForceCompareAsTextBin();
    void SetShowAllMatchDiff();
    // "rom" with three text files: a 2-way session of a copy of the first file (made
    // at the third path) against the second, which is read-only.
    void SetReadOnlyMergeMode();
    void SetTitles();

private:
    void ReadSwitches(wxCmdLineParser& parser);
    void ReadOptions(wxCmdLineParser& parser);
    void ReadParameters(wxCmdLineParser& parser);
    void SetMode(unsigned mode);
    void SetTextCompare();
    void SetBinaryCompare();
    void SetFolderCompare();
    // The text files, with a folder given among them in its place: it cannot be
    // compared with a file, which its side then says.
    std::vector<wxString> TextModePaths() const;
    bool TakenAsText(int kind) const;
    // The folders and, in their command-line places, the tar archives and compressed
    // files: read as other files, but beside a folder each is a folder side, not dropped.
    std::vector<wxString> FolderModePaths() const;
    // What fills the sides of a folder comparison: the folder mode's paths, then those
    // left out, so a side that has no folder names the path it was given and its check
    // says why that path is none.
    std::vector<wxString> FolderSidePaths() const;
    void FillFileSides(const std::vector<wxString>& paths, int sides, bool reportMissing);
    // The paths that fill the sides of the chosen mode, side 1 first.
    std::vector<wxString> SidePaths() const;

    zdCmdLineOptions m_options;
    unsigned m_compareMode = 0;
    bool m_modeSwitched = false; // a switch named the mode
    zdxCmdLineTarget* m_target = nullptr;
    TextJudge m_judge;
    RunProfileSink m_runProfileSink;
};
