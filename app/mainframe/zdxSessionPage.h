// One session of the notebook: its session record and, until the compare window
// takes its place, a page that shows the session's mode and paths. It takes the
// command line's set-up and answers the frame's close.
#pragma once

#include "mainframe/zdxClosableSession.h"
#include "mainframe/zdxCmdLineTarget.h"
#include "sessions/zdSessionDetails.h"

#include <wx/panel.h>

#include <functional>

class wxStaticText;

class zdxSessionPage : public wxPanel, public zdxCmdLineTarget, public zdxClosableSession
{
public:
    // Hands a view command to the main frame.
    using CommandSink = std::function<void(int id)>;
    // Reports a side's missing file.
    using MissingFileSink = std::function<void(const wxString& path)>;

    zdxSessionPage(wxWindow* parent, int sessionId, const zdSessionDetails& session,
                   CommandSink commands, MissingFileSink missing);

    // The number its workers' requests carry; unique for the run.
    int SessionId() const { return m_sessionId; }

    // The caption of the session's tab: the side names (titles where given), or the
    // mode's name while no side has a path.
    wxString TabCaption() const;
    const zdSessionDetails& Details() const { return m_session; }

    zdSessionDetails& Session() override { return m_session; }
    void SwitchCompareMode(int mode) override;
    void SetPaneText(int side, const wxString& text) override;
    void ReportMissingFile(const wxString& path) override;
    void ChangeViewLayout(bool vertical) override;
    void QueueViewCommand(int id) override;
    void UpdateTabCaption() override;

    bool QueryClose() override { return true; }
    wxString SessionString() const override { return m_session.HeaderTokens(); }

private:
    void ShowSession();

    int m_sessionId;
    zdSessionDetails m_session;
    CommandSink m_commands;
    MissingFileSink m_missing;
    wxStaticText* m_text = nullptr;
};
