// A prompt service for tests: answers every box from a script and records what was
// asked. Installing it is scoped: the constructor installs it, the destructor puts back
// the service that was there before. A box without a scripted answer fails the test and
// is answered Cancel (16) or Abort (14), so a test never hangs on a question.
//
// Work that workers hand to the user-interface thread waits in a queue until the test
// runs it (RunPosted) on the thread that plays the user-interface thread.
#pragma once

#include "services/PromptService.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class ScriptedPrompts : public zdxPromptService
{
public:
    ScriptedPrompts() : m_previous(SetPromptService(this)) {}
    ~ScriptedPrompts() override { SetPromptService(m_previous); }
    ScriptedPrompts(const ScriptedPrompts&) = delete;
    ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

    // The script, consumed in order.
    void AnswerBox(int code) { m_boxAnswers.push_back(code); }
    // Enter on the next plain box: its default button, as the toolkit's box chooses it
    // (tests/appgui/WindowPromptsGuiTest.cpp shows it does so).
    void PressEnter() { m_boxAnswers.push_back(kEnter); }
    static int DefaultAnswer(int style)
    {
        if (style & wxCANCEL_DEFAULT)
            return zdxANSWER_CANCEL;
        if (style & wxYES_NO)
            return style & wxNO_DEFAULT ? zdxANSWER_NO : zdxANSWER_YES;
        return zdxANSWER_OK;
    }
    void AnswerBoxEx(int code, bool dontShowAgain = false)
    {
        m_boxExAnswers.push_back({code, dontShowAgain});
    }
    // Posts are refused from now on, as when the program is closing.
    void RefusePosts() { m_refuse = true; }

    // What was asked, in order.
    struct PlainBox
    {
        wxString text;
        int style;
        wxString title; // empty: the product caption
    };
    std::vector<PlainBox> boxes;
    std::vector<zdxMessageBoxExQuestion> boxesEx;

    int ShowMessageBox(const wxString& text, int style, const wxString& title) override
    {
        boxes.push_back({text, style, title});
        if (m_boxAnswers.empty()) {
            ADD_FAILURE() << "unscripted message box: " << text;
            return zdxANSWER_CANCEL;
        }
        const int code = m_boxAnswers.front();
        m_boxAnswers.pop_front();
        return code == kEnter ? DefaultAnswer(style) : code;
    }

    zdxMessageBoxExReply ShowMessageBoxEx(const zdxMessageBoxExQuestion& question) override
    {
        boxesEx.push_back(question);
        if (m_boxExAnswers.empty()) {
            ADD_FAILURE() << "unscripted extended message box: " << question.message;
            return {zdxANSWER_ABORT, false};
        }
        const zdxMessageBoxExReply reply = m_boxExAnswers.front();
        m_boxExAnswers.pop_front();
        return reply;
    }

    // Answered from the extended box's script, recorded with the extended boxes; the
    // dialog itself is never shown.
    void AskInOwnDialog(const zdxMessageBoxExQuestion& question, const std::function<void()>&,
                        const std::function<void(const zdxMessageBoxExReply&)>& answer) override
    {
        const zdxMessageBoxExReply reply = ShowMessageBoxEx(question);
        if (answer)
            answer(reply);
    }

    bool PostToUiThread(std::function<void()> task) override
    {
        if (m_refuse)
            return false;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_posted.push_back(std::move(task));
        return true;
    }

    // Runs posted work on the calling thread until count tasks have run; false when the
    // limit passed first.
    bool RunPosted(std::size_t count = 1,
                   std::chrono::milliseconds limit = std::chrono::seconds(10))
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (count > 0) {
            std::function<void()> task;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (!m_posted.empty()) {
                    task = std::move(m_posted.front());
                    m_posted.pop_front();
                }
            }
            if (task) {
                task();
                --count;
            } else if (std::chrono::steady_clock::now() >= end) {
                return false;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        return true;
    }

private:
    static constexpr int kEnter = -1;
    zdxPromptService* m_previous;
    std::deque<int> m_boxAnswers;
    std::deque<zdxMessageBoxExReply> m_boxExAnswers;
    std::atomic<bool> m_refuse{false};
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_posted;
};
