// The prompt service of the running program: plain boxes through the toolkit's message
// box with their title or the product caption, over the window in front (OwnerCentring), the
// extended box through the function the dialogs supply, and work for the user-interface thread
// through the application's CallAfter. The application makes one at start-up and installs it with
// SetPromptService.
#pragma once

#include "services/PromptService.h"

#include <functional>

class zdxWindowPrompts : public zdxPromptService
{
public:
    // Shows the extended box (the dialogs' CMessageBoxEx) modally and tells its result.
    using ExtendedBox = std::function<zdxMessageBoxExReply(const zdxMessageBoxExQuestion&)>;

    explicit zdxWindowPrompts(ExtendedBox extendedBox);

    int ShowMessageBox(const wxString& text, int style, const wxString& title) override;
    // Without an extended box the answer is Abort, as when the box is closed.
    zdxMessageBoxExReply ShowMessageBoxEx(const zdxMessageBoxExQuestion& question) override;
    // Runs show: the dialog answers for itself.
    void AskInOwnDialog(const zdxMessageBoxExQuestion& question, const std::function<void()>& show,
                        const std::function<void(const zdxMessageBoxExReply&)>& answer) override;
    bool PostToUiThread(std::function<void()> task) override;

private:
    ExtendedBox m_extendedBox;
};
