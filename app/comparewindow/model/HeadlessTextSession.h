// A text session without windows, for an unattended run: the session host with its own
// text controller and event handler, which loads the files of the session's panes,
// runs the comparison on the task thread and answers its stages on a console event
// loop, as the compare window does, but shows nothing. Its report is the compare
// window's byte for byte (TextReportSession over either). A pane's file on a server is
// fetched into the work folder through the program's remote files first.
// User-interface thread (the thread that runs Compare), as the window's.
#pragma once

#include "comparewindow/model/TextSessionHost.h"
#include "sessions/stSessionSettings.h"

#include <wx/event.h>
#include <wx/evtloop.h>

#include <memory>

class HeadlessTextSession : public TextSessionHost
{
public:
    // settings: mode 3 or 4, the panes' paths and the text options.
    HeadlessTextSession(const stSessionSettings& settings, const wxString& workFolder);
    ~HeadlessTextSession() override;

    // Loads the panes' files and compares them; the worker's result code (0 when the
    // comparison finished). A file that cannot be read fails with its path in *problem.
    int Compare(wxString* problem);

    const stSessionSettings& Settings() const { return m_settings; }

    // What the controller asks of a window: nothing is shown.
    void EnableGoButton(bool) override {}
    void EnableNextPrev(bool, bool) override {}
    void OnFileSaveAs(int) override {}
    bool ShowSaveMerge(stSaveMergeChoice&) override { return false; }
    void RememberFocus() override {}
    void SetDifferenceSummary(const wxString&) override {}
    zdxTextLoadHost* GetLoadHost() override { return nullptr; }
    zdxMergeCommandHost* GetMergeCommandHost() override { return nullptr; }
    zdxTextLayoutView* GetLayoutView() override { return nullptr; }
    zdxNavigationWindow* GetNavigationWindow() override { return nullptr; }
    bool HasTextViews(bool) const override { return false; }
    // No window waits on a headless session, and its run ends with it: its tables are
    // freed at once rather than by a task that could outlive the program's run.
    bool StartCleanup(LineTableItem*, int) override { return false; }
    zdxTextPaneList* GetPaneList(int) override { return nullptr; }
    void InvalidateControls() override {}
    void SendCursorStateEvt(int) override {}
    wxEvtHandler* GetWindowEventHandler() override { return &m_events; }

private:
    bool LoadPane(int pane, wxString* problem);
    // A document's pane reads the document's text: path becomes the text's file.
    bool ConvertDocument(int pane, wxString& path, wxString* problem);
    // The local copy of the server's file address, the pane made its copy; empty with
    // the reason in *problem.
    wxString FetchRemotePane(int pane, const wxString& address, wxString* problem);
    void BindStages();
    void WaitForWorkers();

    stSessionSettings m_settings;
    std::unique_ptr<CTextModes> m_modes;
    wxEvtHandler m_events;
    wxEventLoopBase* m_loop = nullptr; // the loop Compare runs
    int m_result = -1;
    bool m_finished = false; // the comparison's end arrived
};
