#include "comparewindow/zdxFolderCompareWindow.h"
#include "mainframe/ZandolinXFrame.h"
#include "mainframe/zdxSessionPage.h"
#include "sessions/stSessionSettings.h"

void ZandolinXFrame::OnFolderUpload(wxCommandEvent& event)
{
    zdxSessionPage* page = ActiveSessionPage();
    if (!page || !IsFolderMode(page->GetCompareMode()) || !page->FolderSession()) {
        event.Skip();
        return;
    }
    page->FolderSession()->ShowUploadDialog();
}
