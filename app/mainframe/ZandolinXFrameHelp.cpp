// The Help menu's commands.
#include "mainframe/ZandolinXFrame.h"

#include "Config/zdConfig.h"
#include "appgui/HelpBook.h"

void ZandolinXFrame::OnIndex(wxCommandEvent&)
{
    HelpBook::Show(this, HelpBook::kIndexPage);
}

void ZandolinXFrame::OnOnlineHelp(wxCommandEvent&)
{
    DisplayHelpTopic();
}

void ZandolinXFrame::OnUserForumsSupport(wxCommandEvent&)
{
    HelpBook::OpenWebPage(zdConfig::Instance()->m_userForumsPage);
}

// Without a browser the book that comes with the program stands in for the web pages.
void ZandolinXFrame::DisplayHelpTopic()
{
    HelpBook::OpenWebPage(zdConfig::Instance()->m_onlineHelpPage, this, HelpBook::kIndexPage);
}
