// The folder session's name filters as the window hands them out.
#include "comparewindow/model/FolderFilterTexts.h"
#include "comparewindow/zdMDIChildFrame.h"
#include "comparewindow/zdxFolderCompareWindow.h"

bool zdxFolderCompareWindow::SetValueIgnoreFolderComp(const wxString& text)
{
    SessionFolderOptions& options = m_frame.FolderOptions();
    if (text == m_frame.Settings().ignoreFilter)
        return true;
    options.SetDirCompIgnoreFilter(NormalisedIgnoreFilter(text), -1);
    return true;
}

wxString zdxFolderCompareWindow::FiltersStatusText() const
{
    FolderFilterState state;
    state.mode = m_mode;
    state.hideBits = m_frame.FolderOptions().GetFilterDirHide(-1);
    state.ignoreFilter = m_frame.Settings().ignoreFilter;
    state.matchFilter = m_matchFilter;
    state.ignoreTimestamps = m_frame.FolderOptions().GetIgnoreTimestampDifferences(-1) != 0;
    state.compareMethod = m_frame.Settings().folderCompareMethod;
    return FolderFiltersStatusText(state);
}
