#include "mainframe/zdxFramePreferences.h"

#include "Config/zdConfig.h"
#include "Net/manager/ProgramNetManager.h"
#include "binaryview/zdxBinaryCompareFrm.h"
#include "binaryview/zdxBinaryCtrl.h"
#include "comparewindow/zdxFolderCompareWindow.h"
#include "comparewindow/zdxSessionDefaultsAdapter.h"
#include "duplicates/wx/zdxFindDuplicatesDlg.h"
#include "mainframe/FrameDuplicates.h"
#include "mainframe/ZandolinXApp.h"
#include "mainframe/ZandolinXFrame.h"
#include "mainframe/zdxMenuCustomization.h"
#include "mainframe/zdxSessionPage.h"
#include "mainframe/zdxSessionTree.h"
#include "menus/CommandGroups.h"
#include "preferences/Configuration.h"
#include "preferences/model/PreferencesApply.h"
#include "services/CompareModes.h"
#include "services/PromptService.h"
#include "services/SettingsSaving.h"
#include "sidepanes/FilePreviewNB.h"

#include <wx/aui/auibook.h>

namespace {

// The hexadecimal views paint from the session record, which the update of open
// sessions may have changed without a refresh.
void RepaintBinaryViews(zdMDIChildFrame& window)
{
    for (int pane = 1; pane <= 2; ++pane)
        if (zdxBinaryCompareFrm* frame = window.BinaryFrame(pane))
            if (zdxBinaryCtrl* view = frame->GetBinaryListCtrl())
                view->RefreshView();
}

} // namespace

zdxFramePreferences::zdxFramePreferences(ZandolinXFrame& frame)
    : m_frame(frame), m_keyMapMode(zdConfig::Instance()->m_keyMapMode)
{
}

zdxFramePreferences::~zdxFramePreferences() = default;

// The values stay in effect for this run when the files cannot be written.
void zdxFramePreferences::ComittConfigurationChanges(bool settingsWritten, bool keysWritten)
{
    if (!settingsWritten)
        return;
    zdConfig& settings = *zdConfig::Instance();
    if (keysWritten || settings.m_keyMapMode != m_keyMapMode)
        m_frame.ResetMenuBar();
    m_keyMapMode = settings.m_keyMapMode;
    m_frame.ShowRemotePage(settings.m_ftpExplorer > 0);
    orv::TakeProgramConnectionSettings();
    SaveChangedSettings();
    for (zdxSessionPage* page : m_frame.Sessions()) {
        const int mode = page->GetCompareMode();
        if (IsFolderMode(mode) && page->FolderSession())
            page->FolderSession()->ApplyDisplaySettings();
        if (mode != 3 && mode != 4)
            continue;
        stSessionSettings& session = page->Settings();
        if (page == m_frame.ActiveSessionPage()) {
            session.textLineNumbers = settings.m_showLineNumbers;
            page->Session().showLineNumbers = settings.m_showLineNumbers;
            session.showTabsAndSpaces = settings.m_showTabs;
            session.showLineTerminators = settings.m_showLineTerminators;
            session.tabStop = settings.m_tabStopValue;
        }
        if (page->TextController())
            page->ApplyDisplayOptions();
        page->Refresh();
    }
    zdxSessionPage* active = m_frame.ActiveSessionPage();
    if (active && IsBMSMode(active->GetCompareMode()))
        RepaintBinaryViews(*active);
    if (const FrameDuplicates* duplicates = m_frame.Duplicates())
        if (zdxFindDuplicatesDlg* window = duplicates->Window())
            window->ShowDatesInUsersFormat();
    m_frame.Layout();
}

void zdxFramePreferences::SetSessionTabsAtTop(bool top)
{
    wxAuiNotebook* notebook = m_frame.SessionNotebook();
    long style = notebook->GetWindowStyleFlag() & ~(wxAUI_NB_TOP | wxAUI_NB_BOTTOM);
    notebook->SetWindowStyleFlag(style | (top ? wxAUI_NB_TOP : wxAUI_NB_BOTTOM));
    notebook->Layout();
}

void zdxFramePreferences::RepaintActiveWindow()
{
    if (zdxSessionPage* page = m_frame.ActiveSessionPage())
        page->Update();
}

// Window tests run the main window under an application object of their own.
void zdxFramePreferences::RefreshApplicationCopies(const zdConfig& settings)
{
    auto* app = dynamic_cast<ZandolinXApp*>(wxApp::GetInstance());
    if (!app)
        return;
    app->m_bMarkMergedBlocks = settings.m_markMergedBlocks;
    app->m_bLoadBeforeCompare = settings.m_loadFileFolderBeforeComparision;
    OutputFormatFlags(settings.m_specifyOutputFormats, app->m_nOutputFormats);
}

// "Show Preview File" is the preview pane's "Show Automatically".
void zdxFramePreferences::ChangeAccountStore()
{
    m_frame.ChangeAccountStore();
}

void zdxFramePreferences::UpdateLAFPreviewColorsAndFonts()
{
    m_frame.UpdateLAFPreviewColorsAndFonts();
    const bool autoShow = zdConfig::Instance()->m_showPreviewFile;
    m_frame.SetFilePreviewAutoHide(autoShow);
    if (FilePreviewNB* preview = m_frame.PreviewPane())
        preview->SetAutoHideState(autoShow);
}

std::optional<int> zdxFramePreferences::ActiveCompareMode()
{
    if (zdxSessionPage* page = m_frame.ActiveSessionPage())
        return page->GetCompareMode();
    return std::nullopt;
}

CToolbarManager* zdxFramePreferences::PreferencesToolbarManager()
{
    return m_frame.ToolbarManager();
}

std::vector<wxString> zdxFramePreferences::CommandGroups()
{
    return CommandGroupNames(m_frame.MenuCommands());
}

void zdxFramePreferences::LoadViewMenu()
{
    m_frame.LoadViewMenu();
}

void zdxFramePreferences::CustomizeMenus()
{
    ::CustomizeMenus(m_frame);
}

void zdxFramePreferences::OpenActiveSessionProperties()
{
    if (zdxSessionPage* page = m_frame.ActiveSessionPage())
        m_frame.SavedSessions().OpenSessionPropertiesDialog(*page, true);
}

zdxSessionDefaultsTarget* zdxFramePreferences::ActiveCompareWindow()
{
    zdxSessionPage* page = m_frame.ActiveSessionPage();
    if (!page)
        return nullptr;
    m_adapters.push_back(std::make_unique<zdxSessionDefaultsAdapter>(*page));
    return m_adapters.back().get();
}

std::vector<zdxSessionDefaultsTarget*> zdxFramePreferences::CompareWindowsLastFirst()
{
    std::vector<zdxSessionDefaultsTarget*> windows;
    const std::vector<zdxSessionPage*> pages = m_frame.Sessions();
    for (auto page = pages.rbegin(); page != pages.rend(); ++page) {
        m_adapters.push_back(std::make_unique<zdxSessionDefaultsAdapter>(**page));
        windows.push_back(m_adapters.back().get());
    }
    return windows;
}

namespace {

// The dialog owns the window's side it reaches.
class zdxKeptConfiguration : public Configuration
{
public:
    zdxKeptConfiguration(ZandolinXFrame& frame, std::unique_ptr<zdxFramePreferences> host)
        : Configuration(&frame, *host), m_host(std::move(host))
    {
    }

private:
    std::unique_ptr<zdxFramePreferences> m_host;
};

} // namespace

void OpenPreferences(ZandolinXFrame& frame)
{
    Configuration* dialog = nullptr;
    for (wxWindow* child : frame.GetChildren())
        if ((dialog = dynamic_cast<Configuration*>(child)))
            break;
    if (!dialog) {
        dialog = new zdxKeptConfiguration(frame, std::make_unique<zdxFramePreferences>(frame));
    } else {
        dialog->SetInitialPage(-1);
        dialog->LoadConfig();
    }
    dialog->LoadOnInit();
    dialog->Open();
}
