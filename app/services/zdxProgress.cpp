#include "services/zdxProgress.h"

#include "services/zdxMainFrameLink.h"
#include "services/zdxProgressContext.h"
#include "services/zdxStatusInfo.h"
#include "services/zdxStopTable.h"

#include <algorithm>
#include <wx/translation.h>

zdxProgress::zdxProgress(zdxProgressContext& context, int sessionId, int stopToggle)
    : m_context(context), m_nSessionId(sessionId), m_sCompleted(_(" Completed")),
      m_nCloseGeneration(context.GetCloseGeneration()), m_nStopToggle(stopToggle)
{
    m_context.StopTable().StartOperation(m_nSessionId);
}

zdxProgress::~zdxProgress()
{
    m_context.StopTable().SetProgressCounterData(m_nSessionId, 0);
}

bool zdxProgress::IsActiveSession(const zdxActiveWindowState& active) const
{
    return active.window && active.sessionId == m_nSessionId;
}

zdxMainFrameLink* zdxProgress::FrameShowingThisSession(zdxActiveWindowState& active) const
{
    zdxMainFrameLink* frame = m_context.Frame();
    if (!frame)
        return nullptr;
    active = frame->GetActiveWindowState();
    return IsActiveSession(active) ? frame : nullptr;
}

void zdxProgress::SetInitData(std::uint64_t total, const wxString& message, int show, bool silent)
{
    Init(total, message, show, silent, false);
}

void zdxProgress::SetInitData(std::uint64_t total, unsigned number, int show, bool silent)
{
    Init(total, wxString::Format("%u", number), show, silent, true);
}

void zdxProgress::Init(std::uint64_t total, const wxString& message, int show, bool silent,
                       bool markAlways)
{
    m_bProgressHidden = m_context.GetShowProgress() == 0;
    m_bOpenEnded = false;
    m_nDisplay = show;
    int toggle = 0;
    zdxMainFrameLink* frame = m_context.Frame();
    if (frame) {
        const zdxActiveWindowState active = frame->GetActiveWindowState();
        if (IsActiveSession(active)) {
            if (markAlways || m_nDisplay)
                frame->SetProgressRunningMark(active.window, 1);
            toggle = active.stopToggle ? 1 : 0;
        }
    }
    if (silent)
        m_nDisplay = 0;
    m_nTotal = total;
    m_sMessage = message;
    InitPercentage(toggle);
}

void zdxProgress::InitPercentage(int stopToggle)
{
    m_nStepIndex = 1;
    m_nStepSize = m_nTotal / 100;
    m_nCloseGeneration = m_context.GetCloseGeneration();
    m_nStopToggle = stopToggle;
    setIncrement(0, -1, false);
}

void zdxProgress::SetInitDataReqursive(unsigned number, int show, int mode, int stopToggle,
                                       bool silent)
{
    SetInitDataReqursive(wxString::Format("%u", number), show, mode, stopToggle, silent);
}

void zdxProgress::SetInitDataReqursive(const wxString& message, int show, int mode, int stopToggle,
                                       bool silent)
{
    m_sMessage = message;
    m_bOpenEnded = true;
    m_nCloseGeneration = m_context.GetCloseGeneration();
    m_nDisplay = show;
    m_nStopToggle = stopToggle;
    if (silent) {
        m_nDisplay = 0;
        return;
    }
    zdxActiveWindowState active;
    zdxMainFrameLink* frame = m_nDisplay ? FrameShowingThisSession(active) : nullptr;
    if (!frame)
        return;
    _STATUSINFO_* record = m_context.GetStatusInfo(m_sMessage);
    if (!record)
        return;
    record->m_bOpenEnded = true;
    record->m_nSessionId = m_nSessionId;
    record->m_nCompareMode = mode;
    record->m_pWindow = active.window;
    zdxPostPrgrsMessage(frame, record, false);
}

bool zdxProgress::TestAborted(int stopToggle)
{
    const int toggle = stopToggle >= 0 ? stopToggle : m_nStopToggle;
    if (m_context.GetCloseGeneration() == m_nCloseGeneration && toggle == m_nStopToggle &&
        m_nSessionId != -1)
        return true;
    return m_context.StopTable().MayContinue(m_nSessionId);
}

bool zdxProgress::setIncrement(std::uint64_t current, int stopToggle, bool showCounts)
{
    m_nCurrent = current;
    if (!TestAborted(stopToggle))
        return false;
    // Its one text stands for the whole operation: each step would repeat "0%".
    if (m_bOpenEnded)
        return true;
    if (m_nCurrent >= 1 && m_nCurrent - 1 < m_nStepIndex * m_nStepSize && m_nCurrent <= m_nTotal)
        return true;
    if (m_nCurrent > 0 && m_nCurrent < m_nTotal)
        ++m_nStepIndex;
    if (m_nCurrent > m_nTotal)
        m_nCurrent = m_nTotal;
    if (m_nDisplay)
        displayProgress(showCounts);
    return true;
}

void zdxProgress::displayProgress(bool showCounts)
{
    zdxActiveWindowState active;
    zdxMainFrameLink* frame = FrameShowingThisSession(active);
    if (!frame)
        return;
    const std::uint64_t total = m_nTotal ? m_nTotal : 1;
    // The count never exceeds the total here; 128 bits keep huge totals exact.
    const auto percentage = static_cast<unsigned>(
        std::min<unsigned __int128>(static_cast<unsigned __int128>(m_nCurrent) * 100 / total, 100));
    wxString text = m_sMessage + " ";
    if (showCounts)
        text << wxString::Format("%llu/%llu", static_cast<unsigned long long>(m_nCurrent),
                                 static_cast<unsigned long long>(total));
    else
        text << percentage << "%" << m_sCompleted;

    _STATUSINFO_* record = m_context.GetStatusInfo(text);
    if (!record)
        return;
    record->m_nPercentage = static_cast<int>(percentage);
    record->m_nHideGauge = m_bProgressHidden ? 1 : 0;
    record->m_nSessionId = m_nSessionId;
    record->m_nCompareMode = active.compareMode;
    record->m_pWindow = active.window;
    zdxPostPrgrsMessage(frame, record, false);
}

void zdxProgress::SetComplete(unsigned code)
{
    setIncrement(m_nTotal, -1, false);
    if (m_nDisplay)
        displayProgressComplete(code);
}

void zdxProgress::SetAborted(unsigned code)
{
    SetComplete(code);
}

static wxString CompletionWord(unsigned code)
{
    switch (code) {
    case 2:
        return _("Complete");
    case 3:
        return _("Failure");
    case 4:
        return _("Incomplete");
    case 5:
        return _("Aborted");
    default:
        return wxString();
    }
}

void zdxProgress::displayProgressComplete(unsigned code)
{
    zdxActiveWindowState active;
    zdxMainFrameLink* frame = FrameShowingThisSession(active);
    if (!frame)
        return;
    _STATUSINFO_* record = m_context.GetStatusInfo(CompletionWord(code));
    if (record) {
        record->m_nHideGauge = 1;
        record->m_nSessionId = m_nSessionId;
        record->m_nCompareMode = active.compareMode;
        record->m_bFinal = true;
        record->m_pWindow = active.window;
    }
    if (m_nDisplay)
        frame->SetProgressRunningMark(active.window, 0);
    zdxPostPrgrsMessage(frame, record, false);
}
