// Answers every file error dialog the window shows while it lives, as the user's OK
// does, and keeps what each said: the window's own dialog, not the prompt service's.
// It looks on a timer, which fires inside the dialog's modal loop.
#pragma once

#include "dialogs/zdxFileErrorDialog.h"

#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include <vector>

class FileErrorDialogAnswer
{
public:
    struct Said
    {
        int kind = 0;
        wxString name;
    };

    FileErrorDialogAnswer()
    {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Answer(); });
        m_timer.Start(10);
    }
    FileErrorDialogAnswer(const FileErrorDialogAnswer&) = delete;
    FileErrorDialogAnswer& operator=(const FileErrorDialogAnswer&) = delete;

    const std::vector<Said>& Shown() const { return m_shown; }

private:
    void Answer()
    {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<zdxFileErrorDialog*>(window);
            if (!dialog || !dialog->IsModal())
                continue;
            m_shown.push_back({dialog->m_kind, dialog->m_fileNameStatic->GetLabel()});
            wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
            dialog->GetEventHandler()->ProcessEvent(ok);
            return;
        }
    }

    wxTimer m_timer;
    std::vector<Said> m_shown;
};
