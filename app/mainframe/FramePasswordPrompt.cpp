/*
 * Answers archive password questions from either kind of thread, and stays registered as the
 * processors' prompt until Uninstall or destruction.
 */
#include "mainframe/FramePasswordPrompt.h"

#include "dialogs/Passwordrequired.h"
#include "mainframe/ZandolinXFrame.h"

#include <wx/thread.h>

FramePasswordPrompt::FramePasswordPrompt(ZandolinXFrame& frame) : m_frame(frame)
{
    SetArchivePasswordPrompt(this);
}

FramePasswordPrompt::~FramePasswordPrompt()
{
    Uninstall();
}

void FramePasswordPrompt::Uninstall()
{
    // The setter returns the prompt it replaces. The slot is emptied to see who held it, and
    // refilled if that was another object, so calling this again from the destructor does no harm.
    ArchivePasswordPrompt* installed = SetArchivePasswordPrompt(nullptr);
    if (installed != this)
        SetArchivePasswordPrompt(installed);
}

int FramePasswordPrompt::AskArchivePassword(int sessionId, bool repack, wxString& password)
{
    if (wxThread::IsMain())
        return Passwordrequired::Ask(&m_frame, repack, password);
    stSendMessageParams block;
    block.password = password;
    block.flag = repack ? 1 : 0;
    block.sessionId = sessionId;
    // The answer is read from the block: 0 there means the wait ended unanswered.
    m_frame.ZDX_SendMessage(ZDX_GET_PASSWORD, &block);
    // Every result but kOk counts as Cancel and empties the caller's string.
    if (block.result != Passwordrequired::kOk) {
        password.clear();
        return ZD_PASSWORD_CANCEL;
    }
    password = block.password;
    return ZD_PASSWORD_OK;
}
