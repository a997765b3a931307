// The archive processors' password questions while the main window lives: asked on
// the user-interface thread, the password dialog is shown at once (a request to that
// thread would wait on itself); from a worker, the question goes as the blocking
// request 60004 and the worker waits for the dialog's answer. Installs itself as the
// processors' prompt on construction and removes itself on destruction.
#pragma once

#include "ArchivesModule/ArchivePasswordPrompt.h"

class ZandolinXFrame;

class FramePasswordPrompt : public ArchivePasswordPrompt
{
public:
    explicit FramePasswordPrompt(ZandolinXFrame& frame);
    ~FramePasswordPrompt() override;
    FramePasswordPrompt(const FramePasswordPrompt&) = delete;
    FramePasswordPrompt& operator=(const FramePasswordPrompt&) = delete;

    // Stops offering itself; questions already under way are answered (Cancel once
    // the window's requests are closed).
    void Uninstall();

    int AskArchivePassword(int sessionId, bool repack, wxString& password) override;

private:
    ZandolinXFrame& m_frame;
};
