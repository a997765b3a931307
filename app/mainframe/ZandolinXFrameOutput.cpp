// The main window's side of the output window: writing to it, its right-click menu,
// clearing it and copying its rows.
#include "mainframe/ZandolinXFrame.h"

#include "Config/zdConfig.h"
#include "aui/zdAuiPaneNames.h"
#include "mainframe/zdxOutputWindow.h"
#include "mainframe/zdxSessionPage.h"
#include "services/PromptService.h"

#include <wx/clipbrd.h>
#include <wx/intl.h>
#include <wx/menu.h>

namespace {

enum OutputCommand
{
    kHideOutput = 1000,
    kClearActiveOutput = 1001,
    kClearAllOutput = 1002,
    kCopyOutput = 1003,
    kScrollOutput = 1004
};

} // namespace

void ZandolinXFrame::CreateOutputWindow()
{
    m_output = new zdxOutputWindow(this);
    m_output->Bind(wxEVT_CONTEXT_MENU, &ZandolinXFrame::OnOutputWinRClick, this);
    Bind(wxEVT_MENU, &ZandolinXFrame::OnOutputWindowCommand, this, kHideOutput, kScrollOutput);
}

void ZandolinXFrame::WriteToOutput(const wxString& text, OUTWINSTRUCT* record, bool noSeparator)
{
    if (!m_output)
        return;
    wxAuiPaneInfo& pane = m_manager.GetPane(zdAui::paneOutputWindow);
    if (zdConfig::Instance()->m_alwaysDisplayOutputWindow && pane.IsOk() && pane.window &&
        !pane.IsShown()) {
        pane.BestSize(pane.window->GetSize()).Show();
        m_manager.Update();
    }
    m_output->Write(text, record, noSeparator);
}

bool ZandolinXFrame::ClearOutputWindow(bool allSessions)
{
    if (allSessions) {
        for (zdxSessionPage* page : Sessions())
            page->SetOutputCleared(true);
    } else if (zdxSessionPage* page = ActiveSessionPage()) {
        page->SetOutputCleared(true);
    }
    if (!m_output)
        return false;
    m_output->Clear();
    return m_output->HasRows();
}

void ZandolinXFrame::OnOutputWinCopy()
{
    if (!m_output)
        return;
    wxClipboardLocker locker;
    if (!locker || !wxTheClipboard->SetData(new wxTextDataObject(m_output->Text())))
        ZDxMessageBox(_("Unable to set Clipboard data.").wc_str(), zdxBoxStyle::kOkError);
}

// The menu stands where the list was clicked; the list takes the click, so the
// client area's own menu does not follow.
void ZandolinXFrame::OnOutputWinRClick(wxContextMenuEvent&)
{
    wxMenu menu;
    menu.Append(kHideOutput, _("Hide Output Window"));
    menu.Append(kClearActiveOutput, _("Clear Output: Active Session"));
    menu.Append(kClearAllOutput, _("Clear Output: All Sessions"));
    menu.Append(kCopyOutput, _("Copy To Clipboard"));
    menu.AppendCheckItem(kScrollOutput, _("Scroll Output"), _("Scroll Output"));
    menu.Check(kScrollOutput, m_output->Scrolling());
    PopupMenu(&menu);
}

void ZandolinXFrame::OnOutputWindowCommand(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case kHideOutput:
        ToggleOutputWindow();
        break;
    case kClearActiveOutput:
        ClearOutputWindow(false);
        break;
    case kClearAllOutput:
        ClearOutputWindow(true);
        break;
    case kCopyOutput:
        OnOutputWinCopy();
        break;
    case kScrollOutput:
        m_output->SetScrolling(!m_output->Scrolling());
        break;
    default:
        event.Skip();
    }
}

// Hides the pane and keeps it hidden when output arrives; used again it shows the
// pane and output brings it back as before.
void ZandolinXFrame::ToggleOutputWindow()
{
    wxAuiPaneInfo& pane = m_manager.GetPane(zdAui::paneOutputWindow);
    if (!pane.IsOk() || !pane.window)
        return;
    zdConfig* settings = zdConfig::Instance();
    pane.BestSize(pane.window->GetSize()).Show(!settings->m_alwaysDisplayOutputWindow);
    m_manager.Update();
    settings->m_alwaysDisplayOutputWindow = !settings->m_alwaysDisplayOutputWindow;
}

// A tab switch shows that session's summary, unless the user cleared its output.
void ZandolinXFrame::ShowSessionOutput(zdxSessionPage& page)
{
    if (!m_output)
        return;
    m_output->Clear();
    if (!page.OutputCleared() && !page.DifferenceSummary().empty())
        WriteToOutput(page.DifferenceSummary(), nullptr, false);
}
