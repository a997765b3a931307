#include "appgui/WindowPrompts.h"

#include <wx/app.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

zdxWindowPrompts::zdxWindowPrompts(ExtendedBox extendedBox) : m_extendedBox(std::move(extendedBox))
{
}

int zdxWindowPrompts::ShowMessageBox(const wxString& text, int style)
{
    return wxMessageBox(text, wxGetTranslation("ZandolinX"), style, nullptr);
}

zdxMessageBoxExReply zdxWindowPrompts::ShowMessageBoxEx(const zdxMessageBoxExQuestion& question)
{
    if (!m_extendedBox)
        return {zdxANSWER_ABORT, false};
    return m_extendedBox(question);
}

bool zdxWindowPrompts::PostToUiThread(std::function<void()> task)
{
    wxAppConsole* app = wxAppConsole::GetInstance();
    if (!app)
        return false;
    app->CallAfter(std::move(task));
    return true;
}
