/*
 * Answers the program's prompt calls with real windows: message boxes run modally over
 * QuestionOwner's window, and extended questions and tasks are handed on to the stored function
 * and the application.
 */
#include "appgui/WindowPrompts.h"

#include "appgui/OwnerCentring.h"
#include "appgui/UntitledBoxTitle.h"

#include <wx/app.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

#include <memory>

zdxWindowPrompts::zdxWindowPrompts(ExtendedBox extendedBox) : m_extendedBox(std::move(extendedBox))
{
}

int zdxWindowPrompts::ShowMessageBox(const wxString& text, int style, const wxString& title)
{
    // Lives until the modal call returns, because its timer has to fire while the box is on
    // screen; destroyed earlier, it would leave the box untitled.
    std::unique_ptr<UntitledBoxTitle> named;
    if (title == wxMessageBoxCaptionStr)
        named = std::make_unique<UntitledBoxTitle>(title);
    return wxMessageBox(text, title.empty() ? wxGetTranslation("ZandolinX") : title, style,
                        QuestionOwner());
}

zdxMessageBoxExReply zdxWindowPrompts::ShowMessageBoxEx(const zdxMessageBoxExQuestion& question)
{
    if (!m_extendedBox)
        return {zdxANSWER_ABORT, false};
    return m_extendedBox(question);
}

void zdxWindowPrompts::AskInOwnDialog(const zdxMessageBoxExQuestion&,
                                      const std::function<void()>& show,
                                      const std::function<void(const zdxMessageBoxExReply&)>&)
{
    if (show)
        show();
}

bool zdxWindowPrompts::PostToUiThread(std::function<void()> task)
{
    wxAppConsole* app = wxAppConsole::GetInstance();
    // False tells the caller that the task was not queued and will not run.
    if (!app)
        return false;
    app->CallAfter(std::move(task));
    return true;
}
