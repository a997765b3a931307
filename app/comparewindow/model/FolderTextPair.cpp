/*
 * Compare runs a TextPairCompare that uses this object as both of its hosts, so panes, session
 * state, progress and diff engine all come from here.
 */
#include "comparewindow/model/FolderTextPair.h"

#include "textcompare/StopCheckProgress.h"
#include "textcompare/TextPairCompare.h"

// The options and diff settings are copied, but stop is kept by reference and must outlive this
// object.
FolderTextPair::FolderTextPair(int mode, const stTMSIgnoreOptions& options,
                               const CDiffSettings& diff, const std::atomic<bool>& stop)
    : m_mode(mode), m_options(options), m_diff(diff), m_stop(stop)
{
}

std::unique_ptr<zdxProgressReporter> FolderTextPair::CreateProgress()
{
    return std::make_unique<StopCheckProgress>(*this);
}

int FolderTextPair::GetPaneEncoding(int slot) const
{
    // Slots 1 and 2 both hold the middle file.
    return m_panes[slot == 0 ? 0 : slot == 3 ? 2 : 1].encoding;
}

std::unique_ptr<CDiff> FolderTextPair::CreateDiffEngine()
{
    return std::make_unique<CDiff>(this, m_diff);
}

TextPairAnswer FolderTextPair::Compare(const wxString& pathA, const wxString& pathB)
{
    TextPairCompare pair(this, this, 0);
    // Stop is checked after each step, so a cancelled run skips the second load and never reports
    // a verdict.
    if (!pair.LoadFile_Lite(1, pathA, 0) || StopRequested() || !pair.LoadFile_Lite(2, pathB, 0) ||
        StopRequested() || pair.Compare() != 0 || StopRequested())
        return TextPairAnswer::Failed;
    const int verdict = pair.init_Lite(1, 1, 0);
    // Tested before kSame, since it would otherwise be reported as Differ.
    if (verdict == TextPairCompare::kNotCompared)
        return TextPairAnswer::Failed;
    return verdict == TextPairCompare::kSame ? TextPairAnswer::Same : TextPairAnswer::Differ;
}
