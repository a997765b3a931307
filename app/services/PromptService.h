// The one way models, controllers and workers ask the user something: a plain message
// box and the extended message box with its remembered answer. Code never shows a box
// itself; it calls the functions below, which go through the installed prompt service.
// The program installs the window implementation (WindowPrompts.h) at start-up; tests
// install a scripted fake (tests/support/ScriptedPrompts.h). Builds with wx base only.
//
// Message texts may carry names typed by the user; nothing here writes them to a log,
// and no box shows the password of a URL in them.
#pragma once

#include <wx/string.h>

#include <functional>

// Answer codes of the plain and the extended box.
enum zdxPromptAnswer : unsigned
{
    zdxANSWER_NONE = 0,
    zdxANSWER_YES = 2,
    zdxANSWER_OK = 4,
    zdxANSWER_NO = 8,
    zdxANSWER_YES_TO_ALL = 12,
    zdxANSWER_NO_TO_ALL = 13,
    zdxANSWER_ABORT = 14, // also when the extended box is closed by its close box
    zdxANSWER_CANCEL = 16
};

// The state word of a question that can be silenced, kept by the caller between
// questions (often in a setting such as Settings/"Prompt on merge"): bit 0 set means
// "ask"; bits 1 to 31 hold the answer to give without asking. 1: ask, nothing
// remembered; 4: answer Yes without asking; 8: answer OK without asking.
namespace zdxPromptState {

constexpr bool ShouldAsk(unsigned state)
{
    return (state & 1u) != 0;
}
constexpr unsigned RememberedAnswer(unsigned state)
{
    return state >> 1;
}
// The word after an answer: asks again unless "Do not show this message again" was
// ticked; the answer replaces the one remembered before.
constexpr unsigned AfterAnswer(unsigned answer, bool dontShowAgain)
{
    return (answer << 1) | (dontShowAgain ? 0u : 1u);
}

} // namespace zdxPromptState

// Styles of the plain box, and the extended box's buttons and icons: the toolkit's
// message-box bits, which wx base defines.
namespace zdxBoxStyle {

constexpr int kOk = wxOK;
constexpr int kOkCentre = wxOK | wxCENTRE;
constexpr int kOkError = wxOK | wxICON_ERROR;
constexpr int kOkInformation = wxOK | wxICON_INFORMATION;
constexpr int kYesNo = wxYES_NO;
constexpr int kYesNoCancel = wxYES_NO | wxCANCEL;
// The extended box's OK and Abort (Abort answers zdxANSWER_ABORT).
constexpr int kOkAbort = wxOK | wxCANCEL;
constexpr int kIconWarning = wxICON_WARNING;
constexpr int kIconQuestion = wxICON_QUESTION;
// With kYesNo: No is the default answer (Enter), for questions before a destructive act.
constexpr int kNoDefault = wxNO_DEFAULT;

} // namespace zdxBoxStyle

// What the extended box is asked to show (zdxBoxStyle's buttons and icon bits).
struct zdxMessageBoxExQuestion
{
    wxString message;
    unsigned buttons = 0;
    unsigned icon = 0;
    bool showCheck = false; // offer "Do not show this message again"
};

struct zdxMessageBoxExReply
{
    int code = 0;               // the code of the button that ended the box (may be negative)
    bool dontShowAgain = false; // the check box was ticked when the box closed
};

// Implemented by the windows (and by the test fake). The two box calls run on the
// user-interface thread only.
class zdxPromptService
{
public:
    virtual ~zdxPromptService() = default;

    // A plain modal box titled title (empty: the product caption); returns its answer code.
    virtual int ShowMessageBox(const wxString& text, int style, const wxString& title) = 0;
    // The extended box, modal.
    virtual zdxMessageBoxExReply ShowMessageBoxEx(const zdxMessageBoxExQuestion& question) = 0;
    // A question with a dialog of its own in place of the extended box: show runs that
    // dialog modally, which stores its answer where the asker reads it. The windows run
    // show; a test's service answers through answer instead, as its script says.
    virtual void AskInOwnDialog(const zdxMessageBoxExQuestion& question,
                                const std::function<void()>& show,
                                const std::function<void(const zdxMessageBoxExReply&)>& answer) = 0;
    // Any thread: hands task over to run later on the user-interface thread; false when
    // nothing will run it (the program is closing), in which case task is dropped.
    virtual bool PostToUiThread(std::function<void()> task) = 0;
};

// The service in use (null: none; questions are then answered without a box, see the
// functions). Not owned; the installer keeps it alive until it installs another (or
// null). Returns the one installed before.
zdxPromptService* SetPromptService(zdxPromptService* service);
zdxPromptService* GetPromptService();

// Set by the application when it starts closing: workers waiting for an answer stop
// waiting (answer 0) and new worker questions are answered 0 at once.
void SetPromptsClosing(bool closing);

// Application-wide helpers with their historical names.

// The toolkit's own caption, which several boxes keep in place of the product caption.
constexpr const wchar_t* kToolkitCaption = L"Message";

// A plain box with the given style, titled title (empty: the product caption); 16
// (Cancel) without a box when text is null, the style negative or no service is
// installed. User-interface thread.
int ZDxMessageBox(const wchar_t* text, int style, const wxString& title = wxString());
// ErrorMsg: a plain box with OK and the error icon.
int ErrorMsg(const wxString& message);
// ErrorMsg with a code: shows nothing, answers 0.
int ErrorMsg(unsigned long code);

// The extended box, user-interface thread:
//  - a null text with id 0 answers 0, shows nothing (id has no other use);
//  - with bit 0 of state clear, answers the remembered answer, shows nothing;
//  - when both find and replace are given, each occurrence of find in the text becomes
//    replace;
//  - answers the box's code (0 when negative, or without a service) and rewrites state
//    as zdxPromptState::AfterAnswer.
unsigned ZDxMessageBoxEx(const wchar_t* text, unsigned id, unsigned& state, unsigned buttons,
                         unsigned icon, const wchar_t* find, const wchar_t* replace, int showCheck);

// A question with a dialog of its own, user-interface thread (zdxPromptService::
// AskInOwnDialog); without a service it is answered as a closed box (Abort), so whoever
// waits for the answer gets one.
void ZDxAskInOwnDialog(const zdxMessageBoxExQuestion& question, const std::function<void()>& show,
                       const std::function<void(const zdxMessageBoxExReply&)>& answer);

// The same from a worker thread (never the user-interface thread): the question is
// handed to the user-interface thread and the worker waits for its answer. With a state
// word the extended box is shown (and the rewritten word stored back through state);
// without one, the plain box with buttons | icon as style. Answers 0 without a box when
// no service is installed or the program is closing, and 0 (state unchanged) when
// stopRequested turns true while waiting; the user-interface side then drops the
// question if it has not shown it yet.
unsigned ZDxMessageBoxExThread(const wchar_t* text, unsigned id, unsigned* state, unsigned buttons,
                               unsigned icon, const wchar_t* find, const wchar_t* replace,
                               int showCheck, const std::function<bool()>& stopRequested = {},
                               const wxString& title = wxString());
