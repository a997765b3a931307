#include "mainframe/zdxSessionPage.h"

#include "mainframe/CompareModeNames.h"

#include <wx/aui/auibook.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

zdxSessionPage::zdxSessionPage(wxWindow* parent, int sessionId, const zdSessionDetails& session,
                               CommandSink commands, MissingFileSink missing)
    : wxPanel(parent, wxID_ANY), m_sessionId(sessionId), m_session(session),
      m_commands(std::move(commands)), m_missing(std::move(missing))
{
    m_text = new wxStaticText(this, wxID_ANY, wxString());
    auto sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_text, 1, wxEXPAND | wxALL, 12);
    SetSizer(sizer);
    ShowSession();
}

wxString zdxSessionPage::TabCaption() const
{
    wxString caption;
    for (int side = 1; side <= m_session.ObjectCount(); ++side) {
        const zdSessionSide& entry = m_session.Side(side);
        const wxString name = entry.hasTitle ? entry.title : wxFileName(entry.path).GetFullName();
        if (name.empty())
            continue;
        caption += caption.empty() ? name : " : " + name;
    }
    return caption.empty() ? CompareModeName(m_session.m_nCompareMode) : caption;
}

void zdxSessionPage::SwitchCompareMode(int mode)
{
    m_session.m_nCompareMode = mode;
    ShowSession();
}

void zdxSessionPage::SetPaneText(int, const wxString&)
{
    ShowSession();
}

void zdxSessionPage::ReportMissingFile(const wxString& path)
{
    if (m_missing)
        m_missing(path);
}

void zdxSessionPage::ChangeViewLayout(bool vertical)
{
    m_session.m_bVertical = vertical;
}

void zdxSessionPage::QueueViewCommand(int id)
{
    if (m_commands)
        m_commands(id);
}

void zdxSessionPage::UpdateTabCaption()
{
    auto notebook = dynamic_cast<wxAuiNotebook*>(GetParent());
    const int page = notebook ? notebook->GetPageIndex(this) : wxNOT_FOUND;
    if (page != wxNOT_FOUND)
        notebook->SetPageText(static_cast<size_t>(page), TabCaption());
    ShowSession();
}

void zdxSessionPage::ShowSession()
{
    wxString text = CompareModeName(m_session.m_nCompareMode) + "\n";
    for (int side = 1; side <= m_session.ObjectCount(); ++side) {
        const zdSessionSide& entry = m_session.Side(side);
        text += wxString::Format("\n%d: %s", side, entry.path);
        if (entry.hasTitle)
            text += " (" + entry.title + ")";
    }
    text += "\n\n" + wxString(_("The comparison view is not available yet."));
    m_text->SetLabel(text);
}
