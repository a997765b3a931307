// The application object: runs the start-up sequence, holds what the whole program
// shares, and runs the shutdown. The command line has been read before it exists
// (help, version, the quick check and unattended runs end there, without a display);
// the processor it is given holds the rest for the first session.
#pragma once

#include "mainframe/zdxCmdLineProcessor.h"
#include "mainframe/zdxLanguages.h"
#include "services/CCharsWidths.h"

#include <wx/app.h>

#include <memory>

class ZandolinXFrame;
class zdxPromptService;

class ZandolinXApp : public wxApp
{
public:
    ZandolinXApp(zdxCmdLineProcessor processor, int runLock);
    ~ZandolinXApp() override;

    bool OnInit() override;
    int OnExit() override;
    int FilterEvent(wxEvent& event) override;
    // A fatal signal on the user-interface thread: the crash report is offered; the
    // toolkit ends the program after.
    void OnFatalException() override;

    ZandolinXFrame* GetMainWindow() const { return m_mainFrame; }
    zdxCmdLineProcessor& CommandLine() { return m_processor; }

    void SetRunProfileData(bool requested, const wxString& name);
    bool GetRunProfileData(wxString* name) const;

    // The folder of the language in use, with a trailing separator; empty in English.
    wxString GetLocaleResourcePath() const;

    // Copies of settings read often.
    bool m_bMarkMergedBlocks = true;
    bool m_bLoadBeforeCompare = false;
    bool m_bFirstRun = false;
    bool m_bStartingUp = true;
    bool m_bHiddenStart = false;
    bool m_bEscapeCloses = false;
    int m_nOutputFormats[3] = {0, 0, 0};

private:
    void ClearTempFiles();
    void LanguageInitStep();
    bool CheckForPrerequisites();
    void InitGlobalSettings();
    void LoadDefaultFileExtensions();
    void OnSessionsOpened(ZandolinXFrame& frame);
    void StartCommandLineSession(ZandolinXFrame& frame);
    void UpdateCommandFiles();
    void InitStartupSession();
    void TellKeptFiles();
    void WatchForFirstIdle();
    void OnFirstIdle(wxIdleEvent& event);

    zdxCmdLineProcessor m_processor;
    int m_runLock;
    std::unique_ptr<zdxPromptService> m_prompts;
    zdxLanguageMap m_languages;
    int m_language = 0;
    bool m_runProfileRequested = false;
    wxString m_runProfileName;
    ZandolinXFrame* m_mainFrame = nullptr;
    // The text panes' character widths in the compare font, for every session.
    CCharsWidths m_charWidths;
};

wxDECLARE_APP(ZandolinXApp);
