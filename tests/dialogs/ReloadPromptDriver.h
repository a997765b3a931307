// Answers the real reload question when it opens: a timer looks for the modal
// CCDetectFilesOnChage and gives it the next scripted answer, the way a person does
// (a button, Escape or the close box). An unscripted question fails the test and is
// answered None, so no test hangs on it.
#pragma once

#include "dialogs/CCDetectFilesOnChage.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include <deque>
#include <functional>
#include <vector>

class ReloadPromptDriver
{
public:
    enum Key
    {
        Yes,
        No,
        All,
        None,
        Escape,
        CloseBox
    };

    ReloadPromptDriver()
    {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); });
        m_timer.Start(20);
    }

    void Answer(Key key) { m_script.push_back(key); }
    // Runs while a question is open, before it is answered.
    std::function<void()> whileOpen;

    // The messages of the questions asked, in order, and their captions.
    std::vector<wxString> asked;
    std::vector<wxString> captions;

private:
    void Tick()
    {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* prompt = dynamic_cast<CCDetectFilesOnChage*>(window);
            if (prompt && prompt->IsModal())
                Give(*prompt);
        }
    }
    void Give(CCDetectFilesOnChage& prompt)
    {
        asked.push_back(prompt.GetMessage());
        captions.push_back(prompt.GetTitle());
        if (whileOpen)
            whileOpen();
        if (m_script.empty()) {
            ADD_FAILURE() << "unscripted reload question: " << prompt.GetMessage();
            prompt.EndModal(wxID_CANCEL);
            return;
        }
        const Key key = m_script.front();
        m_script.pop_front();
        if (key == Escape) {
            wxKeyEvent press(wxEVT_CHAR_HOOK);
            press.m_keyCode = WXK_ESCAPE;
            press.SetEventObject(&prompt);
            prompt.GetEventHandler()->ProcessEvent(press);
        } else if (key == CloseBox) {
            prompt.Close();
        } else {
            const int ids[] = {wxID_OK, wxID_NO, CCDetectFilesOnChage::kAllId, wxID_CANCEL};
            wxWindow* button = prompt.FindWindow(ids[key]);
            ASSERT_NE(button, nullptr);
            wxCommandEvent click(wxEVT_BUTTON, ids[key]);
            click.SetEventObject(button);
            button->GetEventHandler()->ProcessEvent(click);
        }
        if (prompt.IsModal()) {
            ADD_FAILURE() << "the reload question stayed open after answer " << key;
            prompt.EndModal(wxID_CANCEL);
        }
    }

    wxTimer m_timer;
    std::deque<Key> m_script;
};
