// How one folder comparison run ended, for the output window and for the commands
// that must refuse to delete or overwrite after an incomplete run: complete, stopped
// or failed, the errors met (each with its side, path and reason), and the summary.
#pragma once

#include <cstdint>
#include <vector>
#include <wx/string.h>

enum class FolderRunState
{
    None,     // no run yet
    Complete, // every side listed and judged, no error
    Stopped,  // stopped by the user or by closing; unjudged rows stay not compared
    Failed    // finished, but a side could not be read whole (see errors)
};

struct FolderRunError
{
    int side = 0; // 1-3
    wxString path;
    int32_t code = 0; // errno or FolderErrors code
    wxString reason;  // a server's own words, said after the code's text
};

struct FolderRunReport
{
    FolderRunState state = FolderRunState::None;
    std::vector<FolderRunError> errors;
    int32_t counts[60] = {};
    bool allIdentical = false;
    uint64_t rows = 0;
    // Lines of the remote sides' listings that could not be read, in all.
    uint64_t unreadLines = 0;
    // The compare method the run judged its pairs by (0 basic, 1 full, 2 smart).
    int compareMethod = 0;
    // How the contents of remote files were judged.
    enum class RemoteJudging
    {
        None,      // no remote side, or judged by size and time
        Checksums, // by the server's checksums against the local files' digests
        Download   // each remote file that had to be read was downloaded first
    };
    RemoteJudging remoteJudging = RemoteJudging::None;

    // The summary line and one line per error ("<path>: <reason>").
    wxString Text() const;
    // "by the server's checksums", "by download", or empty.
    wxString RemoteJudgingText() const;
};
