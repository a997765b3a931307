/*
 * Runs the view and option commands from a table of handlers and gathers the snapshot from which
 * their states are worked out. RunViewCommand hands a handler the frame, the active page, its text
 * controller if there is one, and the event's check mark. A handler returns false to leave the
 * command to others, and true when it is dealt with, even if there was nothing to do. Many
 * commands change both the program-wide setting and the active session's own option;
 * ViewCommandContextOf reads the setting first and lets the session's value replace it.
 */
#include "mainframe/zdxViewCommands.h"

#include "comparewindow/zdxFolderCompareWindow.h"

#include "mainframe/CommandIds.h"
#include "mainframe/zdxCommandRows.h"

#include "Config/zdConfig.h"
#include "ORVThemes/ThemeLibrary.h"
#include "aui/zdAuiPaneNames.h"
#include "aui/zdAuiPaneState.h"
#include "binaryview/zdxBinaryCompareFrm.h"
#include "comparewindow/model/ColumnRangeText.h"
#include "comparewindow/model/ColumnRule.h"
#include "comparewindow/zdxComboBox.h"
#include "dialogs/dlgAbout.h"
#include "mainframe/CCTextCompIgnoreDlg.h"
#include "mainframe/ZandolinXFrame.h"
#include "mainframe/zdxFramePreferences.h"
#include "mainframe/zdxSessionPage.h"
#include "preferences/dlgFileExtensions.h"
#include "services/AppVersion.h"
#include "services/PromptService.h"
#include "textcompare/CTextModes.h"
#include "textview/CListCtrlText3Ex.h"

#include <wx/event.h>
#include <wx/intl.h>

#include <algorithm>
#include <iterator>

namespace {

using Target = zdxCommandTarget<ZandolinXFrame>;

int Mode(const Target& t)
{
    return CommandMode(t);
}

// Mode 4 is the three-pane comparison; other modes count as two panes here.
int PaneCount(const Target& t)
{
    return Mode(t) == 4 ? 3 : 2;
}

void RefreshTextPanes(Target& t)
{
    for (int pane = 1; pane <= PaneCount(t); ++pane)
        if (CListCtrlText3Ex* view = t.page->PaneView(pane))
            view->Refresh(false);
}

void RedrawBinaryPanes(Target& t)
{
    for (int pane = 1; pane <= 2; ++pane)
        if (zdxBinaryCompareFrm* view = t.page->BinaryFrame(pane)) {
            // Cleared before it is drawn again. Panes count from 1 but DrawList counts from 0, so
            // pane 2 passes 1.
            view->ClearBinaryCtrl();
            view->DrawList(static_cast<unsigned char>(pane - 1));
        }
}

// The rows a binary session shows are only checked: its views show every row.
template <int ShowMode> bool BinaryRows(Target& t)
{
    // False matters here: a text session has rows of its own for the same ids, 30032 to 30034, and
    // must still get the command.
    if (!t.page || !IsBinaryMode(Mode(t)))
        return false;
    t.page->SetShowMode(ShowMode);
    return true;
}

bool BinaryRefresh(Target& t)
{
    if (!t.page || !IsBinaryMode(Mode(t)))
        return false;
    // When a comparison cannot be started now, the command is still dealt with and nothing
    // happens.
    if (t.page->EnableGoState())
        t.page->OnGo();
    return true;
}

// A docked pane shown as the command's check says (the output window) or toggled; an
// auto-hidden pane docks again first, as deep as it slides out. A shown pane keeps its
// size for when it comes back: a hidden window's own size tells nothing.
template <bool FromCheck> bool DockedPane(Target& t, const char* name)
{
    zdAuiManager& docking = t.frame.DockManager();
    // A reference to the manager's own record, so the changes below take effect on it once Update
    // lays the panes out.
    wxAuiPaneInfo& pane = docking.GetPane(name);
    if (!pane.IsOk() || !pane.window)
        return true;
    if (zdAui::IsAutoHide(pane))
        docking.DockAutoHidePane(pane.name, false);
    else if (pane.IsShown())
        pane.BestSize(pane.window->GetSize());
    // With FromCheck the pane follows the check mark, so a shown pane stays shown when the mark is
    // set; without it, a shown pane is hidden and a hidden one shown.
    pane.Show(FromCheck ? t.checked : !pane.IsShown());
    // FromCheck also means that the output window's setting is written, so another pane must not
    // be given the true variant.
    if (FromCheck)
        zdConfig::Instance()->m_alwaysDisplayOutputWindow = t.checked;
    docking.Update();
    if (!FromCheck)
        t.frame.Layout();
    return true;
}
bool OutputWindow(Target& t)
{
    return DockedPane<true>(t, zdAui::paneOutputWindow);
}
bool PlacesAndSessions(Target& t)
{
    return DockedPane<false>(t, zdAui::panePlacesSessions);
}
bool FilePreview(Target& t)
{
    return DockedPane<false>(t, zdAui::paneFilePreview);
}

bool LineNumbers(Target& t)
{
    zdConfig::Instance()->m_showLineNumbers = t.checked;
    if (t.modes) {
        // The session's flag is flipped, not set from the check mark. The menu shows this flag for
        // a text session, so a click that sets the mark also finds the flag off and turns it on.
        // The copy in Settings is kept equal to it.
        bool& shown = t.page->Session().showLineNumbers;
        shown = !shown;
        t.page->Settings().textLineNumbers = shown ? 1 : 0;
        // The column widths depend on whether numbers are shown, so they are set before the panes
        // are redrawn.
        t.modes->SetColumnWidthForAll();
        RefreshTextPanes(t);
    } else if (t.page && IsBinaryMode(Mode(t))) {
        unsigned char& shown = t.page->Settings().binaryLineNumbers;
        shown = shown ? 0 : 1;
        RedrawBinaryPanes(t);
    }
    return true;
}

bool ActiveLineWindow(Target& t)
{
    zdConfig::Instance()->m_showActiveLineWindow = t.checked;
    // With a text session active, the change reaches all of the frame's sessions, not just the
    // active one; otherwise only the setting is stored.
    if (t.modes)
        for (zdxSessionPage* page : t.frame.Sessions())
            page->ApplyDisplayOptions();
    return true;
}

// Tabs and spaces or line terminators: the setting, and the text session's option.
template <bool zdConfig::*Setting, int stSessionSettings::*Option> bool RowMarks(Target& t)
{
    zdConfig::Instance()->*Setting = t.checked;
    if (t.modes) {
        // The option is an int used as a flag: any value but 0 becomes 0, and 0 becomes 1.
        int& option = t.page->Settings().*Option;
        option = option ? 0 : 1;
        t.page->ApplyRowMarks();
    }
    return true;
}

bool WordWrap(Target& t)
{
    if (t.modes)
        t.page->ToggleWordWrap();
    return true;
}

// The line tables differ between the two ways: the window compares again.
bool RelationalLines(Target& t)
{
    if (t.modes)
        t.page->ChangeRelationStateMode();
    return true;
}

// The difference maps between the panes: scaled to the whole file, or scrolled with
// the panes.
bool ScaledMaps(Target& t)
{
    // Unlike word wrap, this leaves the command to other handlers when no text session is active.
    if (!t.modes)
        return false;
    t.page->ShowScaledMap(!t.page->Session().scaledScroll);
    return true;
}

// Kind 1 compares only the typed columns, kind 2 ignores them; asked for the kind
// already in force, the command switches column ranges off without asking and keeps
// them for the next time.
template <int Kind> bool ColumnRanges(Target& t)
{
    // A running comparison's workers read the rule.
    if (!t.page || t.page->IsCompareRunning())
        return true;
    stSessionSettings& settings = t.page->Settings();
    // With kind 1 in force, command 1 skips the dialog and command 2 opens it. Both ways meet
    // below, where the rule is built from the settings as they then stand; cancelling the dialog
    // returns before that and keeps the window's rule.
    if (!SwitchOffColumnRanges(settings, Kind)) {
        CCTextCompIgnoreDlg dialog(&t.frame, 16008, _("Dialog"), wxDefaultPosition,
                                   wxSize(400, 300), wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
        dialog.SetKind(Kind, &settings);
        if (dialog.ShowModal() != wxID_OK)
            return true;
    }
    t.page->SetColumnRule(ColumnRule(settings));
    // A finished text comparison was made under the former rule, so the button is enabled to let
    // the user compare again.
    if (t.modes && t.modes->AllIsHere(1))
        t.page->EnableGoButton(true);
    return true;
}

bool Preferences(Target& t)
{
    OpenPreferences(t.frame);
    return true;
}

// The file of the first pane, for the modes whose panes hold files.
wxString FirstPaneFile(const zdxSessionPage* page)
{
    if (!page)
        return wxString();
    // Modes 3 and 4 hold text files, 5 and 6 binary ones. Other modes, like a missing page, give
    // an empty name.
    const int mode = page->GetCompareMode();
    if (mode == 3 || mode == 4)
        return page->GetTextFile(1);
    if (mode == 5 || mode == 6)
        return page->BinaryFileName(1);
    return wxString();
}

// One dialog for the whole run, kept hidden between uses.
bool Extensions(Target& t)
{
    dlgFileExtensions* dialog = nullptr;
    // The dialog is found by its type among the frame's children. A failed cast leaves null
    // behind, so after the loop dialog is either the match or null. As a child window it is owned
    // by the frame and must not be deleted here.
    for (wxWindow* child : t.frame.GetChildren())
        if ((dialog = dynamic_cast<dlgFileExtensions*>(child)))
            break;
    if (!dialog)
        dialog = new dlgFileExtensions(&t.frame, 12117, _("File Extensions"), wxDefaultPosition,
                                       wxSize(400, 300),
                                       wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    dialog->ShowFor(FirstPaneFile(t.page));
    return true;
}

bool About(Target& t)
{
    dlgAbout about(&t.frame, ZdxAppVersion(), 10397, _("About..."));
    about.ShowModal();
    return true;
}

template <bool zdConfig::*Value> bool WorkingValue(Target& t)
{
    // Only the value in the configuration object changes; no open session is redrawn.
    zdConfig::Instance()->*Value = t.checked;
    return true;
}

bool MergeButtons(Target& t)
{
    zdConfig::Instance()->m_mergeButtonsOnSplitter = t.checked;
    if (t.modes)
        t.page->ApplyDisplayOptions();
    return true;
}

bool StopComparison(Target& t)
{
    // The first argument is what sets this call apart from the plain query in
    // ViewCommandContextOf, which passes false.
    if (t.page)
        t.page->IsCompareRunning(true, false);
    return true;
}

// Maximises the pane, or restores the split layout when it is the maximised one.
// Text, binary and folder sessions have panes to maximise.
bool HasPanes(const Target& t)
{
    return t.page && (t.modes || IsBinaryMode(Mode(t)) || IsFolderMode(Mode(t)));
}

template <int Pane> bool Maximize(Target& t)
{
    if (!HasPanes(t))
        return false;
    // The second argument asks for the split layout: with pane 2 already maximised, the command
    // for pane 2 passes true, and the one for pane 1 passes false.
    t.page->MaximizeFrame(Pane, t.page->MaximisedPane() == Pane);
    return true;
}

bool ResetColumnWidth(Target& t)
{
    if (!HasPanes(t))
        return false;
    // Set before the refresh or comparison is started, so that work done inside those calls
    // already finds it.
    zdConfig::Instance()->m_resetColumnWidth = true;
    if (t.modes)
        t.modes->OnRefreshTMS();
    else if (t.page->EnableGoState())
        t.page->OnGo();
    return true;
}

using Handler = zdxCommandRow<ZandolinXFrame>;

// A row here does not claim its id for every session: handlers that return false let the command
// go on.
const Handler kHandlers[] = {
    {30032, &BinaryRows<0>},
    {30033, &BinaryRows<1>},
    {30034, &BinaryRows<2>},
    {30045, &BinaryRefresh},
    {30036, &OutputWindow},
    {30037, &PlacesAndSessions},
    {30041, &FilePreview},
    {30038, &LineNumbers},
    {30039, &ActiveLineWindow},
    {30040, &RowMarks<&zdConfig::m_showTabs, &stSessionSettings::showTabsAndSpaces>},
    {30260, &RowMarks<&zdConfig::m_showLineTerminators, &stSessionSettings::showLineTerminators>},
    {30042, &WordWrap},
    {30043, &RelationalLines},
    {5022, &Preferences},
    {30092, &ColumnRanges<1>},
    {30093, &ColumnRanges<2>},
    {30094, &Extensions},
    {5014, &About},
    {30176, &MergeButtons},
    {30178, &ScaledMaps},
    {30177, &WorkingValue<&zdConfig::m_createABackupCopyOfFile>},
    {30189, &WorkingValue<&zdConfig::m_saveResultinUnicode>},
    {30190, &WorkingValue<&zdConfig::m_showProgressWhileComparingFiles>},
    {30183, &StopComparison},
    {30184, &Maximize<1>},
    {30185, &Maximize<2>},
    {30186, &Maximize<3>},
    {30188, &ResetColumnWidth},
};

bool PaneShown(ZandolinXFrame& frame, const char* name)
{
    // A name the manager does not know gives a pane that is not valid, which counts as not shown.
    const wxAuiPaneInfo& pane = frame.DockManager().GetPane(name);
    return pane.IsOk() && pane.window && pane.IsShown();
}

} // namespace

std::vector<int> ViewCommandHandlerIds()
{
    return CommandIdsOf(kHandlers);
}

zdxViewCommandContext ViewCommandContextOf(ZandolinXFrame& frame, bool closing)
{
    zdxViewCommandContext c;
    const zdConfig* settings = zdConfig::Instance();
    // These first three values stand when no session is active; a text session replaces them all
    // below, a binary one only the line numbers.
    c.lineNumbers = settings->m_showLineNumbers;
    c.showTabs = settings->m_showTabs;
    c.showTerminators = settings->m_showLineTerminators;
    c.activeLineWindow = settings->m_showActiveLineWindow;
    c.mergeButtons = settings->m_mergeButtonsOnSplitter;
    c.backups = settings->m_createABackupCopyOfFile;
    c.unicodeResults = settings->m_saveResultinUnicode;
    c.showProgress = settings->m_showProgressWhileComparingFiles;
    c.ftpLocked = settings->m_locksFtp;
    c.toolbarStyle = settings->m_mainToolbarState;
    c.paneShown[0] = PaneShown(frame, zdAui::paneOutputWindow);
    c.paneShown[1] = PaneShown(frame, zdAui::panePlacesSessions);
    c.paneShown[2] = PaneShown(frame, zdAui::paneFilePreview);
    if (CToolbarManager* toolbars = frame.ToolbarManager()) {
        c.hasToolbarManager = true;
        c.imageSize = toolbars->DisplayMode() == kTBDisplayLarge ? 1 : 0;
        c.toolbarCount = static_cast<int>(toolbars->Toolbars().size());
        // Starts true and is cleared by the first hidden toolbar. A toolbar without a valid pane
        // does not count as hidden, and an empty list leaves it true with a count of 0.
        c.allToolbarsShown = true;
        for (const auto& [number, toolbar] : toolbars->Toolbars()) {
            const wxAuiPaneInfo& pane = frame.DockManager().GetPane(toolbar.m_name);
            if (pane.IsOk() && pane.window && !pane.IsShown())
                c.allToolbarsShown = false;
        }
    }
    orvThemes::ThemeLibrary& themes = orvThemes::ThemeLibrary::Get();
    // The running count doubles as the index: with five themes and the third one current,
    // currentTheme becomes 2 and themeCount ends at 5. ChooseTheme counts places from 0 in the
    // same way.
    for (auto entry = themes.begin(); entry != themes.end(); ++entry, ++c.themeCount)
        if (entry == themes.GetCurrentIterator())
            c.currentTheme = c.themeCount;
    zdxSessionPage* page = frame.ActiveSessionPage();
    // Without a page the fields below keep their defaults, so hasWindow must be looked at before
    // them.
    if (!page)
        return c;
    c.hasWindow = true;
    c.closing = closing || page->IsClosing();
    c.mode = page->GetCompareMode();
    // Folder comparisons and folder jobs count too.
    c.running = page->IsCompareRunning(false, false);
    c.goEnabled = page->EnableGoState();
    c.toolsEnabled = page->ToolsEnabled();
    c.showMode = page->GetShowMode();
    c.maximisedPane = page->MaximisedPane();
    const stSessionSettings& session = page->Settings();
    c.columnRule = session.columnRangeUse;
    // The mode alone is not enough, since the text controller can be null.
    c.hasText = IsTextMode(c.mode) && page->TextController();
    if (c.hasText) {
        c.lineNumbers = page->Session().showLineNumbers;
        c.showTabs = session.showTabsAndSpaces != 0;
        c.showTerminators = session.showLineTerminators != 0;
        c.wordWrap = page->Session().wrapLongLines;
        c.relationalLines = page->Session().relationLines;
        c.scaledMaps = page->Session().scaledScroll;
        for (int pane = 1; pane <= 3; ++pane) {
            // One pane is enough for either flag, and all three are asked even in a two-pane
            // session.
            c.anyLoaded = c.anyLoaded || page->PaneSession(pane).hasFile;
            c.remotePane = c.remotePane || page->PaneSession(pane).remote;
        }
    } else if (IsBinaryMode(c.mode)) {
        c.lineNumbers = session.binaryLineNumbers != 0;
        c.anyLoaded = !page->BinaryFileName(1).empty() || !page->BinaryFileName(2).empty();
    } else {
        // Panes count from 1 and the array from 0; a side without a box keeps its default.
        for (int pane = 1; pane <= 3; ++pane)
            if (const zdxComboBox* box = page->FolderBox(pane))
                c.folderBoxFilled[pane - 1] = !box->GetValue().empty();
        // The folder session may be null, which counts as having no remote side.
        c.remotePane = page->FolderSession() && page->FolderSession()->HasRemoteSide();
    }
    return c;
}

bool RunViewCommand(ZandolinXFrame& frame, const wxCommandEvent& event)
{
    // The active page may be null here, so handlers test t.page, or t.modes, before they use the
    // page.
    return RunCommandRow(kHandlers, frame, frame.ActiveSessionPage(), event);
}
