// The text comparisons of a folder session's file pairs: the session's ignore options
// and the engine's settings are taken when a run starts, and each pair the run's
// workers ask about is compared with a copy of them. A file inside an archive side is
// compared as its copy unpacked into the side's unpack folder.
// Threads: SetOptions on the user-interface thread, Compare on any; m_lock guards
// m_options and m_diff.
#pragma once

#include "diff/CDiff.h"
#include "diff/stTMSIgnoreOptions.h"
#include "folders/FolderCompareHost.h"

#include <atomic>
#include <cstdint>
#include <mutex>

class FolderArchiveSides;

class FolderTextPairs
{
public:
    // mode: 1, 2 or 7; stop: the session's stop request; archives: the session's archive
    // sides (null: none). Both outlive this.
    FolderTextPairs(int mode, const std::atomic<bool>& stop, FolderArchiveSides* archives = nullptr)
        : m_mode(mode), m_stop(stop), m_archives(archives)
    {
    }

    // Answers what stands for the options in a run's settings (textOptions), so that
    // verdicts made under other options are judged again.
    uint32_t SetOptions(const stTMSIgnoreOptions& options, const CDiffSettings& diff);
    // UnreadableFirst (Second) when that file is an archive entry that does not unpack.
    TextPairAnswer Compare(const wxString& pathA, const wxString& pathB) const;

    static uint32_t Stamp(const stTMSIgnoreOptions& options);

private:
    // A path inside an archive side becomes its unpacked copy's; false when the entry
    // cannot be unpacked.
    bool WorkingCopy(wxString& path) const;

    int m_mode;
    const std::atomic<bool>& m_stop;
    FolderArchiveSides* m_archives;
    mutable std::mutex m_lock;
    stTMSIgnoreOptions m_options;
    CDiffSettings m_diff;
};
