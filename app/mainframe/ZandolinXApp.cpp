#include "mainframe/ZandolinXApp.h"

#include "Config/NativeFileNames.h"
#include "Config/NativePath.h"
#include "Config/zdConfig.h"
#include "FolderSynchronization/GlobalRules.h"
#include "Generated/Commands.h"
#include "Generated/CommandsXMLCheck.h"
#include "Generated/CommandsXMLWriter.h"
#include "Net/manager/FTPAccountsList.h"
#include "Net/manager/NetManager.h"
#include "ORVThemes/ThemeLibrary.h"
#include "ORVThemes/ThemeStartup.h"
#include "ORVThemes/wx/DisplayQueries.h"
#include "appgui/BuiltInBitmaps.h"
#include "appgui/OwnerCentring.h"
#include "appgui/WindowPrompts.h"
#include "common/SimpleLogger.h"
#include "dialogs/CMessageBoxEx.h"
#include "files/KeptOwnFiles.h"
#include "files/RemotePathForms.h"
#include "files/UserDirectories.h"
#include "foldersession/FolderSideCheck.h"
#include "mainframe/CrashReport.h"
#include "mainframe/GlVisualProbe.h"
#include "mainframe/RemoteFolderJudge.h"
#include "mainframe/RemoteUrls.h"
#include "mainframe/StaleTempFolders.h"
#include "mainframe/StartupReadiness.h"
#include "mainframe/TerminationSignals.h"
#include "mainframe/MenuPictures.h"
#include "mainframe/ToolkitAnimations.h"
#include "mainframe/ZandolinXFrame.h"
#include "mainframe/zdxSessionPage.h"
#include "menus/MenuConfigFiles.h"
#include "menus/OwnXmlFiles.h"
#include "platform/GuardedMapping.h"
#include "platform/SiblingApps.h"
#include "platform/UserFolders.h"
#include "services/PromptService.h"
#include "services/SystemLanguage.h"
#include "sessions/wx/zdxSessionTreeCtrl.h"
#include "textcompare/EncodingPrecheck.h"
#include "textmodel/WrapperCleanThread.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <unistd.h>

// The program makes its application object itself, with the command line it read.
ZandolinXApp& wxGetApp()
{
    return *static_cast<ZandolinXApp*>(wxApp::GetInstance());
}

namespace {

const wchar_t* const kTextExtensions[] = {L"*.c|C src file",
                                          L"*.cpp|C++ source file",
                                          L"*.doc|WORD File",
                                          L"*.docx|WORD File",
                                          L"*.h|C/C++ header file",
                                          L"*.htm|hyper text markup format",
                                          L"*.html|hyper text markup language format",
                                          L"*.pas|Pascal src file",
                                          L"*.pdf|Adobe Pdf file",
                                          L"*.rtf|rich text format",
                                          L"*.txt|Text File",
                                          L"*.xml|extended markup language format"};
const wchar_t* const kBinaryExtensions[] = {L"*.cur|Cursor picture file",
                                            L"*.dll|Dynamic-link library", L"*.exe|Executable File",
                                            L"*.ico|Icon File", L"*.lnk|Link"};

void Log(const wxString& text)
{
    SimpleLogger(__FILE__, __LINE__, true).Log(text);
}

} // namespace

ZandolinXApp::ZandolinXApp(zdxCmdLineProcessor processor, int runLock)
    : m_processor(std::move(processor)), m_runLock(runLock)
{
    wxHandleFatalExceptions(true);
    // The command line's files may be mapped already: their guard keeps its faults.
    zdPlatform::GuardedMapping::KeepHandlerFirst();
}

// Also when the toolkit could not start: the checks of the command line's files read
// paths through the toolkit, which goes away after this.
ZandolinXApp::~ZandolinXApp()
{
    EncodingPrecheck::Shared().Wait();
    SetPromptService(nullptr);
    if (m_runLock >= 0)
        ::close(m_runLock);
}

wxString ZandolinXApp::GetLocaleResourcePath() const
{
    const auto found = m_languages.find(m_language);
    return found == m_languages.end() ? wxString() : found->second;
}

void ZandolinXApp::SetRunProfileData(bool requested, const wxString& name)
{
    m_runProfileRequested = requested;
    m_runProfileName = name;
}

bool ZandolinXApp::GetRunProfileData(wxString* name) const
{
    if (m_runProfileRequested && name)
        *name = m_runProfileName;
    return m_runProfileRequested;
}

bool ZandolinXApp::OnInit()
{
    NativeFileNames::Install();             // the toolkit has set its own
    RestoreGlEnvironment();                 // the toolkit has opened the display
    delete wxLog::SetActiveTarget(nullptr); // its errors are shown in boxes again
    SwitchOffToolkitAnimations();
    ShowMenuPictures();
    SetAppName(_("ZandolinX"));
    m_prompts = std::make_unique<zdxWindowPrompts>([](const zdxMessageBoxExQuestion& question) {
        return RunMessageBoxEx(question, QuestionOwner(),
                               question.buttons == static_cast<unsigned>(zdxBoxStyle::kOkAbort));
    });
    SetPromptService(m_prompts.get());
    zdPlatform::ConfigureSiblingAppsFromEnvironment();
    if (m_processor.Options().runProfile && !m_processor.Options().runProfileName.empty())
        SetRunProfileData(true, m_processor.Options().runProfileName);
    m_bEscapeCloses = m_processor.Options().quickExit;

    const bool retina = orvThemes::isRetinaDisplayAttached();
    SetBuiltInBitmapsHighResolution(retina);
    Log(wxString("Checking for retina display: ") + (retina ? "detected" : "N/A"));
    wxInitAllImageHandlers();
    orvThemes::ThemeStartup::Prepare();
    LanguageInitStep();
    if (!CheckForPrerequisites())
        return false;
    // Before anything reads or brings them up to date.
    KeepDamagedMenuFiles();
    InitGlobalSettings();
    LoadFTPAccountsList(ProgramRecentRemotes(), zdConfig::Instance()->m_ftpAccountsList);
    ApplicationRules().Load();
    LoadDefaultFileExtensions();
    orvThemes::ThemeStartup::LoadThemes();

    wxString profile;
    m_mainFrame =
        ZandolinXFrame::GetInstance(true, m_bFirstRun, GetRunProfileData(&profile),
                                    m_processor.StartKind(), [this](ZandolinXFrame& frame) {
                                        frame.SetCharWidths(&m_charWidths);
                                        OnSessionsOpened(frame);
                                    });
    if (!m_mainFrame)
        return false;
    SetTopWindow(m_mainFrame);
    OnTerminationSignals([this] {
        if (m_mainFrame)
            m_mainFrame->Close(false);
        else
            ExitMainLoop();
    });
    InitStartupSession();
    return true;
}

void ZandolinXApp::ClearTempFiles()
{
    const std::string own(zdConfig::TempPath(false).fn_str());
    RemoveStaleTempFolders(zdPlatform::TempFolder(), own);
}

void ZandolinXApp::LanguageInitStep()
{
    const wxString folder = zdConfig::SharePath(true) + "translations";
    m_languages = GetAvailableLanguages(folder);
    m_language = LanguageInit(m_languages, folder, GetSysLanguage());
    InitCommandStrings();
}

bool ZandolinXApp::CheckForPrerequisites()
{
    zdConfig* settings = zdConfig::Instance();
    if (IsExistsZdxUserDirectory()) {
        // The settings and theme folders share the user folder and are made before
        // this check, so an earlier start shows by its commands file.
        m_bFirstRun = settings->m_configFileCreated &&
                      (zdxUserDirectoryIsEmpty() || !wxFileName::FileExists(GetCommandsXmlPath()));
    } else {
        m_bFirstRun = true;
        wxString error;
        if (!CreateZdxUserDirectory(&error) && !IsExistsZdxUserDirectory()) {
            wxMessageBox(_("Could not create Directory"), _("ZDX FATAL ERROR"), wxOK);
            return false; // the program ends, cleaning up as it goes
        }
    }
    return true;
}

// The command and menu files are brought up to date before the menus and toolbars
// read them.
void ZandolinXApp::UpdateCommandFiles()
{
    zdConfig* settings = zdConfig::Instance();
    UpdateCommandsXMLFile(*settings);
    UpdateMenuConfigXMLFile(*settings);
}

void ZandolinXApp::InitGlobalSettings()
{
    zdConfig* settings = zdConfig::Instance();
    m_bLoadBeforeCompare = settings->m_loadFileFolderBeforeComparision;
    settings->m_doNotShowAgain = false;
    const int formats = settings->m_specifyOutputFormats;
    if (formats >= 0 && formats <= 3)
        for (int i = 0; i < 3; ++i)
            m_nOutputFormats[i] = formats == i ? 1 : 0;
}

void ZandolinXApp::LoadDefaultFileExtensions()
{
    if (!m_bFirstRun)
        return;
    zdConfig* settings = zdConfig::Instance();
    settings->m_textFileExtensions.clear();
    for (const wchar_t* entry : kTextExtensions)
        settings->m_textFileExtensions.Add(entry);
    settings->m_binaryFileExtensions.clear();
    for (const wchar_t* entry : kBinaryExtensions)
        settings->m_binaryFileExtensions.Add(entry);
}

// The command line's comparison starts first; what it does not need follows while
// it runs, before the rest of the main window is built.
void ZandolinXApp::OnSessionsOpened(ZandolinXFrame& frame)
{
    // A remote folder side is resolved through the remote files, which come with the
    // rest of the window: its session starts once the window is built. A binary
    // session waits for them itself, and its panes are made only at the start.
    const auto& paths = m_processor.Options().ordered;
    if (!IsBinaryMode(static_cast<int>(m_processor.CompareMode())) &&
        std::any_of(paths.begin(), paths.end(),
                    [](const auto& entry) { return IsRemoteAddress(entry.second); }))
        frame.CallAfter([this, &frame]() { StartCommandLineSession(frame); });
    else
        StartCommandLineSession(frame);
    ClearTempFiles();
    UpdateCommandFiles();
}

// The command line's session, compared while the rest of the main window is built.
void ZandolinXApp::StartCommandLineSession(ZandolinXFrame& frame)
{
    if (m_processor.IsEmpty())
        return;
    if (zdxSessionPage* page = frame.ActiveSessionPage()) {
        // A server's address written short keeps its account's user and port from now on.
        if (const orv::NetManager* manager = frame.RemoteManager()) {
            const orv::AccountList accounts = manager->GetAccountList();
            m_processor.RewriteRemoteAddresses(
                [&](const wxString& address) { return LongRemoteAddress(accounts, address); });
        }
        const wxString unsettled = SettleRemoteCommandLineFolders(m_processor);
        m_processor.SetTargetWindow(page);
        m_processor.ProcessParameter();
        page->UpdateTabCaption();
        // The server's questions (a host key, a password) were answered once already:
        // the comparison waits for the person to ask for it again.
        if (!unsettled.empty()) {
            page->RefuseStart(unsettled);
            return;
        }
        page->StartComparison();
    }
}

void ZandolinXApp::InitStartupSession()
{
    if (!m_processor.IsEmpty() && m_mainFrame->ActiveSessionPage())
        m_mainFrame->ShowActiveSessionStatus();
    if (m_runProfileRequested && m_mainFrame->SavedSessionTree())
        m_mainFrame->SavedSessionTree()->Model().LoaddSessionsByName(m_runProfileName, true);
    m_mainFrame->Show();
    // Once the main window is up: the floating panes stand over it.
    CallAfter([this] {
        if (m_mainFrame)
            m_mainFrame->RaiseFloatingPanes();
    });
    m_bStartingUp = false;
    WatchForFirstIdle();
    CallAfter(&ZandolinXApp::TellKeptFiles);
}

// One box, over the main window, names every file of the program's own that this run
// leaves as it is.
void ZandolinXApp::TellKeptFiles()
{
    std::vector<KeptOwnFile> files;
    std::vector<UnusableOwnFile> unusable;
    const zdConfig* settings = zdConfig::Instance();
    for (const bool isVolatile : {ZD_MAIN, ZD_VOLATILE}) {
        const wxString path =
            isVolatile ? zdConfig::VolatileFilePath() : zdConfig::ConfigFilePath();
        if (!settings->Damage(isVolatile).empty())
            files.push_back({path, wxString::FromUTF8(settings->Damage(isVolatile))});
        if (settings->Unusable(isVolatile).empty())
            continue;
        UnusableOwnFile file{path, {}, FromNative(settings->KeptCopy(isVolatile))};
        for (const std::string& problem : settings->Unusable(isVolatile))
            file.problems.push_back(wxString::FromUTF8(problem));
        unusable.push_back(file);
    }
    for (const auto& [path, problem] : orvThemes::ThemeStartup::SkippedFiles())
        unusable.push_back({path, {problem + wxGetTranslation("; the theme is not offered")}, {}});
    files.insert(files.end(), KeptOwnFiles().begin(), KeptOwnFiles().end());
    wxString message = KeptOwnFilesMessage(files);
    const wxString parts = UnusableOwnFilesMessage(unusable);
    if (!message.empty() && !parts.empty())
        message += "\n\n";
    message += parts;
    if (message.empty())
        return;
    SimpleLogger(__FILE__, __LINE__, true).Log(message);
    ErrorMsg(message);
}

void ZandolinXApp::WatchForFirstIdle()
{
    if (!StartupReadiness::Requested())
        return;
    Bind(wxEVT_IDLE, &ZandolinXApp::OnFirstIdle, this);
}

void ZandolinXApp::OnFirstIdle(wxIdleEvent& event)
{
    event.Skip();
    Unbind(wxEVT_IDLE, &ZandolinXApp::OnFirstIdle, this);
    StartupReadiness::Report();
}

int ZandolinXApp::OnExit()
{
    // A main window closed by a signal or the window manager is still waiting for
    // deletion here; its sessions repaint as they go, so it goes while the themes are whole.
    DeletePendingObjects();
    // Every remote-files manager went with its window.
    orv::NetManager::ClassCleanup();
    // Result tables still being freed in the background finish first.
    while (g_iCleanTreadsCounter.load() > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    orvThemes::ThemeLibrary::Done();
    // What fails to be written from here on is logged, and no box waits for a person
    // who logged out.
    if (TerminationRequested())
        SetPromptService(nullptr);
    ApplicationRules().Save();
    wxArrayString recent;
    if (SaveFTPAccountsList(ProgramRecentRemotes(), recent))
        zdConfig::Instance()->m_ftpAccountsList = recent;
    // The settings store writes its files while the toolkit is still whole.
    zdConfig::Cleanup();
    return wxApp::OnExit();
}

void ZandolinXApp::OnFatalException()
{
    // Windows may be shown from the user-interface thread only: a worker's fault ends
    // the program at once rather than hang it in a preview that cannot show.
    if (wxIsMainThread())
        GenerateReport(wxDebugReport::Context_Exception);
}

int ZandolinXApp::FilterEvent(wxEvent& event)
{
    if (m_bEscapeCloses && m_mainFrame && event.GetEventType() == wxEVT_KEY_DOWN &&
        static_cast<wxKeyEvent&>(event).GetKeyCode() == WXK_ESCAPE) {
        m_mainFrame->Close(false);
        return 1;
    }
    return wxApp::FilterEvent(event);
}
