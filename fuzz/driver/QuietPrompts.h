// A prompt service for fuzz targets: every box is answered OK unseen, so code that
// reports a bad file goes on as after a click.
#pragma once

#include "services/PromptService.h"

class QuietPrompts : public zdxPromptService
{
public:
    QuietPrompts() { SetPromptService(this); }
    int ShowMessageBox(const wxString&, int) override { return zdxANSWER_OK; }
    zdxMessageBoxExReply ShowMessageBoxEx(const zdxMessageBoxExQuestion&) override
    {
        return {zdxANSWER_OK, false};
    }
    bool PostToUiThread(std::function<void()>) override { return false; }
};
