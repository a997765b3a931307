// The text comparisons of a folder session's file pairs: the session's ignore options
// and the engine's settings are taken when a run starts, and each pair the run's
// workers ask about is compared with a copy of them.
// Threads: SetOptions on the user-interface thread, Compare on any; m_lock guards
// m_options and m_diff.
#pragma once

#include "diff/CDiff.h"
#include "diff/stTMSIgnoreOptions.h"
#include "folders/FolderCompareHost.h"

#include <atomic>
#include <cstdint>
#include <mutex>

class FolderTextPairs
{
public:
    // mode: 1, 2 or 7; stop: the session's stop request, which outlives this.
    FolderTextPairs(int mode, const std::atomic<bool>& stop) : m_mode(mode), m_stop(stop) {}

    // Answers what stands for the options in a run's settings (textOptions), so that
    // verdicts made under other options are judged again.
    uint32_t SetOptions(const stTMSIgnoreOptions& options, const CDiffSettings& diff);
    TextPairAnswer Compare(const wxString& pathA, const wxString& pathB) const;

    static uint32_t Stamp(const stTMSIgnoreOptions& options);

private:
    int m_mode;
    const std::atomic<bool>& m_stop;
    mutable std::mutex m_lock;
    stTMSIgnoreOptions m_options;
    CDiffSettings m_diff;
};
