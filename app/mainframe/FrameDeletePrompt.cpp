/*
 * Packs a worker's delete question into a block on its stack, sends that to the main window and
 * unpacks the pressed button and chosen side once the call returns.
 */
#include "mainframe/FrameDeletePrompt.h"

#include "dialogs/ConfirmDialogStruct.h"
#include "mainframe/ZandolinXFrame.h"
#include "mainframe/zdxFrameRequestChannel.h"
#include "services/zdxCompareWindowLink.h"

namespace {

// The asking session as the prompt needs it: its compare mode.
class SessionMode : public zdxCompareWindowLink
{
public:
    explicit SessionMode(int mode) : m_mode(mode) {}
    int GetCompareMode() const override { return m_mode; }
    wxEvtHandler* GetWindowEventHandler() override { return nullptr; }

private:
    int m_mode;
};

} // namespace

SyncFolderJob::DeletePrompt FrameDeletePrompt(ZandolinXFrame& frame, int sessionId, int mode)
{
    // The id and mode are captured by value, since the returned function runs after this call has
    // ended; the frame is held by reference.
    return [&frame, sessionId, mode](const wxString paths[3], const int present[3], int& choice,
                                     bool allowSideChoice) {
        ConfirmDialogStruct question;
        question.firstPath = paths[0];
        question.secondPath = paths[1];
        question.thirdPath = paths[2];
        question.firstExists = present[0];
        question.secondExists = present[1];
        question.thirdExists = present[2];
        question.delType = choice;
        SessionMode window(mode);
        unsigned answer = 0;
        unsigned side = static_cast<unsigned>(choice);
        // The block points at question, window, answer and side, so these locals must stay alive
        // until the blocking send returns.
        stSendMessageParams block;
        block.subject = &question;
        block.window = &window;
        block.modalResult = &answer;
        block.choice = &side;
        block.flag = allowSideChoice ? 1 : 0;
        block.sessionId = sessionId;
        // On 0 the choice keeps the caller's value; answer and side are not read.
        if (frame.ZDX_SendMessage(ZDX_ASK_TO_DELETE, &block) == 0)
            return static_cast<int>(zdxDELETE_ABORT);
        choice = static_cast<int>(side);
        return static_cast<int>(answer);
    };
}
