// The user-interface side of the workers' blocking requests.
#include "mainframe/ZandolinXFrame.h"

#include "dialogs/CPromptDeleteFileFolder.h"
#include "dialogs/Passwordrequired.h"
#include "services/PromptService.h"

#include <wx/intl.h>

namespace {

// The asking window as the delete prompt needs it: its compare mode at the question.
class AskingWindow : public zdxCompareWindowLink
{
public:
    explicit AskingWindow(int mode) : m_mode(mode) {}
    int GetCompareMode() const override { return m_mode; }
    wxEvtHandler* GetWindowEventHandler() override { return nullptr; }

private:
    int m_mode;
};

stSendMessageParams* BlockOf(orvCommandEvent& event)
{
    // The event carries a bare pointer to a block the worker owns. The handlers touch its fields
    // only inside the callbacks they hand to m_requests.Read and m_requests.Answer, never
    // directly.
    return static_cast<stSendMessageParams*>(event.GetClientData());
}

} // namespace

void ZandolinXFrame::OnAskToDelete(orvCommandEvent& event)
{
    stSendMessageParams* block = BlockOf(event);
    ConfirmDialogStruct question;
    // Stays -1 when the request names no window; the dialog then gets a null window instead of an
    // AskingWindow.
    int mode = -1;
    bool asked = false;
    // Read copies the question and the mode into locals, so the modal dialog below runs without
    // holding on to the worker's block.
    m_requests.Read(block, [&](const stSendMessageParams& request) {
        asked = request.subject != nullptr;
        if (asked)
            question = *static_cast<const ConfirmDialogStruct*>(request.subject);
        // The asking window lives while its worker waits: its mode is read now, the
        // dialog keeps only that.
        if (const auto* window = static_cast<const zdxCompareWindowLink*>(request.window))
            mode = window->GetCompareMode();
    });
    // asked is still false both when the callback did not run and when the request has no subject.
    // No dialog is shown then, and the empty callback gives an answer that leaves result and the
    // out variables as they were.
    if (!asked) {
        m_requests.Answer(block, [](stSendMessageParams&) {});
        return;
    }
    // Declared before the dialog, which is handed a pointer to it, and therefore destroyed after
    // it.
    AskingWindow window(mode);
    CPromptDeleteFileFolder dialog(mode >= 0 ? &window : nullptr, question, this);
    const int answer = dialog.ShowModal();
    const int side = dialog.m_delType;
    // The dialog's return value goes into both result and modalResult, the chosen side into
    // choice. The two pointers lead into the worker's variables and may be null, so each is tested
    // first.
    m_requests.Answer(block, [&](stSendMessageParams& request) {
        request.result = answer;
        if (request.modalResult)
            *request.modalResult = static_cast<unsigned>(answer);
        if (request.choice)
            *request.choice = static_cast<unsigned>(side);
    });
}

void ZandolinXFrame::OnAskToReplaceNew(orvCommandEvent& event)
{
    stSendMessageParams* block = BlockOf(event);
    // Nothing has to be copied from this request, so the empty callback leaves just the return
    // value: false ends the handler before a box is shown.
    if (!m_requests.Read(block, [](const stSendMessageParams&) {}))
        return;
    const int answer =
        ZDxMessageBox(_("Merge older file/folder over newer one?").wc_str(), wxOK | wxCANCEL);
    m_requests.Answer(block, [answer](stSendMessageParams& request) { request.result = answer; });
}

void ZandolinXFrame::OnMessageBoxThread(orvCommandEvent& event)
{
    stSendMessageParams* block = BlockOf(event);
    // Local copies of what the block's pointers lead to, so the box can stay open without reading
    // the worker's variables.
    struct Question
    {
        wxString text;
        unsigned flags = 0;
        bool remembered = false;
        unsigned state = 0;
        unsigned style1 = 0;
        unsigned style2 = 0;
        wxString placeholder;
        wxString replacement;
        int check = 0;
    } question;
    const bool waiting = m_requests.Read(block, [&](const stSendMessageParams& request) {
        // A null pointer reads as 0, so a worker may leave out any of the flag words.
        auto value = [](const unsigned* pointer) { return pointer ? *pointer : 0u; };
        question.text = request.subject ? static_cast<const wchar_t*>(request.subject) : L"";
        question.flags = value(request.modalResult);
        // Whether choice is set, not its value, picks the box: a remembered answer of 0 still
        // leads to ZDxMessageBoxEx.
        question.remembered = request.choice != nullptr;
        question.state = value(request.choice);
        question.style1 = value(request.style1);
        question.style2 = value(request.style2);
        question.placeholder = request.placeholder;
        question.replacement = request.replacement;
        question.check = request.checkBox ? *request.checkBox : 0;
    });
    if (!waiting)
        return;
    int answer = 0;
    // With a remembered answer the two styles travel separately, and empty texts are passed as
    // null. Without one the styles are merged into one word, so 0x4 and 0x20 become 0x24, and the
    // flags, texts and check value are not used.
    if (question.remembered)
        answer = static_cast<int>(ZDxMessageBoxEx(
            question.text.wc_str(), question.flags, question.state, question.style1,
            question.style2, question.placeholder.empty() ? nullptr : question.placeholder.wc_str(),
            question.replacement.empty() ? nullptr : question.replacement.wc_str(),
            question.check));
    else
        answer = ZDxMessageBox(question.text.wc_str(),
                               static_cast<int>(question.style1 | question.style2));
    // The state goes back through choice, so the worker finds it in the same variable it asked
    // with. The plain box has no choice pointer and returns only the result.
    m_requests.Answer(block, [&](stSendMessageParams& request) {
        request.result = answer;
        if (request.choice)
            *request.choice = question.state;
    });
}

void ZandolinXFrame::OnGetPassword(orvCommandEvent& event)
{
    stSendMessageParams* block = BlockOf(event);
    wxString password;
    bool repack = false;
    // The password is copied out and back in, because the dialog works on the local string while
    // the worker waits.
    if (!m_requests.Read(block, [&](const stSendMessageParams& request) {
            password = request.password;
            repack = request.flag != 0;
        }))
        return;
    const int answer = Passwordrequired::Ask(this, repack, password);
    // The password is written back whatever the answer was, so the worker has to look at result
    // before using it.
    m_requests.Answer(block, [&](stSendMessageParams& request) {
        request.result = answer;
        request.password = password;
    });
}
