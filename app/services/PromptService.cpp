/*
 * Passes questions to the installed prompt service and takes URL passwords out of their texts
 * first. On the user-interface thread a call goes straight to the service. A worker's call posts
 * the question as a task and waits on a record shared with it; the task asks through the same two
 * box functions, stores the answer in the record and wakes the worker. The service pointer and the
 * closing flag are atomics because several threads read them.
 */
#include "services/PromptService.h"

#include "common/UrlPasswords.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

std::atomic<zdxPromptService*> g_service{nullptr};
std::atomic<bool> g_closing{false};

zdxMessageBoxExQuestion MakeQuestion(const wchar_t* text, unsigned buttons, unsigned icon,
                                     const wchar_t* find, const wchar_t* replace, int showCheck)
{
    zdxMessageBoxExQuestion question;
    question.message = text ? wxString(text) : wxString();
    // An empty find is skipped. Passwords are removed after the replacement, so one that arrives
    // through replace goes too.
    if (find && replace && *find)
        question.message.Replace(find, replace, true);
    question.message = TextWithoutPasswords(question.message);
    question.buttons = buttons;
    question.icon = icon;
    question.showCheck = showCheck != 0;
    return question;
}

// One worker question on its way to the user-interface thread. Shared by both sides, so
// a worker that stops waiting leaves the user-interface side a live record to drop.
struct PendingQuestion
{
    // Guards done, abandoned, result and state, which both threads use.
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    bool abandoned = false;
    unsigned result = 0;
    unsigned state = 0;
};

// What a worker asks: the question (find and replace already applied) and how.
struct WorkerQuestion
{
    zdxMessageBoxExQuestion question;
    // Keeps a null text apart from an empty one, as question.message is empty for both: the plain
    // box refuses null, the extended box only when id is 0 as well.
    bool textGiven = false;
    unsigned id = 0;
    bool extended = false; // the caller keeps a state word
    wxString title;        // of the plain box; empty: the product caption
};

// User-interface thread: asks unless the worker already gave up.
void AnswerOnUiThread(const std::shared_ptr<PendingQuestion>& pending, const WorkerQuestion& ask)
{
    unsigned state = 0;
    {
        // Held only for this short look: the box may stay open for long, and the worker needs the
        // mutex meanwhile to notice a stop.
        std::lock_guard<std::mutex> lock(pending->mutex);
        if (pending->abandoned)
            return;
        state = pending->state;
    }
    unsigned result = 0;
    zdxPromptService* service = g_service.load();
    if (service && !g_closing) {
        const zdxMessageBoxExQuestion& q = ask.question;
        const wchar_t* text = ask.textGiven ? q.message.wc_str() : nullptr;
        // find and replace go in as null because MakeQuestion already applied them in the worker;
        // a second pass could change the replaced text again.
        if (ask.extended)
            result = ZDxMessageBoxEx(text, ask.id, state, q.buttons, q.icon, nullptr, nullptr,
                                     q.showCheck);
        else
            result = static_cast<unsigned>(
                ZDxMessageBox(text, static_cast<int>(q.buttons | q.icon), ask.title));
    }
    {
        // The record is filled in even when no box was asked for (result 0, state unchanged), so
        // the worker stops waiting.
        std::lock_guard<std::mutex> lock(pending->mutex);
        pending->result = result;
        pending->state = state;
        pending->done = true;
    }
    pending->answered.notify_all();
}

} // namespace

zdxPromptService* SetPromptService(zdxPromptService* service)
{
    return g_service.exchange(service);
}

zdxPromptService* GetPromptService()
{
    return g_service.load();
}

void SetPromptsClosing(bool closing)
{
    g_closing = closing;
}

int ZDxMessageBox(const wchar_t* text, int style, const wxString& title)
{
    zdxPromptService* service = g_service.load();
    if (!text || style < 0 || !service)
        return zdxANSWER_CANCEL;
    // Names in messages may be addresses typed with their passwords.
    return service->ShowMessageBox(TextWithoutPasswords(wxString(text)), style,
                                   TextWithoutPasswords(title));
}

int ErrorMsg(const wxString& message)
{
    return ZDxMessageBox(message.wc_str(), zdxBoxStyle::kOkError);
}

int ErrorMsg(unsigned long)
{
    return 0;
}

unsigned ZDxMessageBoxEx(const wchar_t* text, unsigned id, unsigned& state, unsigned buttons,
                         unsigned icon, const wchar_t* find, const wchar_t* replace, int showCheck)
{
    if (!text && id == 0)
        return 0;
    // Comes before the look at the service, so a remembered answer is given even when none is
    // installed.
    if (!zdxPromptState::ShouldAsk(state))
        return zdxPromptState::RememberedAnswer(state);
    zdxPromptService* service = g_service.load();
    if (!service)
        return 0;
    const zdxMessageBoxExQuestion question =
        MakeQuestion(text, buttons, icon, find, replace, showCheck);
    const zdxMessageBoxExReply reply = service->ShowMessageBoxEx(question);
    const unsigned answer = reply.code < 0 ? 0u : static_cast<unsigned>(reply.code);
    // A tick counts only if the check box was offered. No (8) with the tick stores 16, and the
    // next call returns 16 >> 1 = 8 without a box; without the tick it stores 17, whose bit 0 asks
    // again.
    state = zdxPromptState::AfterAnswer(answer, question.showCheck && reply.dontShowAgain);
    return answer;
}

void ZDxAskInOwnDialog(const zdxMessageBoxExQuestion& question, const std::function<void()>& show,
                       const std::function<void(const zdxMessageBoxExReply&)>& answer)
{
    if (zdxPromptService* service = g_service.load()) {
        zdxMessageBoxExQuestion shown = question;
        shown.message = TextWithoutPasswords(question.message);
        service->AskInOwnDialog(shown, show, answer);
    } else if (answer)
        answer({zdxANSWER_ABORT, false});
}

unsigned ZDxMessageBoxExThread(const wchar_t* text, unsigned id, unsigned* state, unsigned buttons,
                               unsigned icon, const wchar_t* find, const wchar_t* replace,
                               int showCheck, const std::function<bool()>& stopRequested,
                               const wxString& title)
{
    zdxPromptService* service = g_service.load();
    if (!service || g_closing)
        return 0;
    WorkerQuestion ask;
    ask.question = MakeQuestion(text, buttons, icon, find, replace, showCheck);
    ask.textGiven = text != nullptr;
    ask.id = id;
    ask.extended = state != nullptr;
    ask.title = title;
    // Shared ownership lets the record outlive this call when the worker gives up before the task
    // has run. The task gets copies of the question and the state word, not the caller's pointers,
    // for the same reason.
    auto pending = std::make_shared<PendingQuestion>();
    pending->state = state ? *state : 0;
    if (!service->PostToUiThread([pending, ask] { AnswerOnUiThread(pending, ask); }))
        return 0;
    std::unique_lock<std::mutex> lock(pending->mutex);
    // Wakes for the answer, and otherwise every 50 ms, because nothing notifies this wait when the
    // closing flag or stopRequested changes.
    while (!pending->answered.wait_for(lock, std::chrono::milliseconds(50),
                                       [&] { return pending->done; })) {
        // stopRequested runs without the mutex, so the answer can be stored meanwhile. That is why
        // done is checked again after locking: an answer that has arrived wins over the stop.
        lock.unlock();
        const bool stop = g_closing || (stopRequested && stopRequested());
        lock.lock();
        if (stop && !pending->done) {
            pending->abandoned = true;
            return 0;
        }
    }
    if (state)
        *state = pending->state;
    return pending->result;
}
