/*
 * Passes a window's progress to the status bar view, if there is one; a window that is no session
 * page arrives there as null.
 */
#include "mainframe/ZandolinXFrame.h"

#include "mainframe/zdxSessionPage.h"
#include "mainframe/zdxStatusBarView.h"

void ZandolinXFrame::ShowProgress(wxWindow* window, const stProgressShown& progress)
{
    if (m_statusView)
        m_statusView->ShowProgress(dynamic_cast<zdxSessionPage*>(window), progress);
}
