/*
 * Runs one comparison session in a window, whichever kind of panes its mode asks for. m_settings
 * is the session's stored form and the panes hold its live state: SessionToPanes carries values
 * one way, PaneSettingsToSession the other, and the latter runs before a mode switch or before the
 * session is written as a string. The constructors create the window, fill m_settings and only
 * then call Init, which shows the layout. Paths reach the panes through SetPanePath, which also
 * refreshes the Go button and the tab caption.
 */
#include "comparewindow/zdMDIChildFrame.h"

#include "Config/zdConfig.h"
#include "ORVThemes/wx/ToolkitConversions.h"
#include "comparewindow/model/PaneEditing.h"
#include "comparewindow/model/PaneHistory.h"
#include "comparewindow/model/SessionDetailsSettings.h"
#include "comparewindow/model/SessionSettingsDefaults.h"
#include "comparewindow/model/SettingFlag.h"
#include "comparewindow/model/TabCaption.h"
#include "comparewindow/zdxBinaryCompareWindow.h"
#include "comparewindow/zdxComboBox.h"
#include "comparewindow/zdxCompareLayoutView.h"
#include "comparewindow/zdxCompareMergeHost.h"
#include "comparewindow/zdxCompareNavigation.h"
#include "comparewindow/zdxCompareWindowOwner.h"
#include "comparewindow/zdxEditSelection.h"
#include "comparewindow/zdxFolderCompareWindow.h"
#include "comparewindow/zdxFolderPanes.h"
#include "comparewindow/zdxSyncBar.h"
#include "comparewindow/zdxTextCompareFrm.h"
#include "files/FileExtensionTable.h"
#include "files/TextFileJudge.h"
#include "folderpane/DirTreeFrame.h"
#include "folderpane/zdxDirAddressBar.h"
#include "menus/wx/zdxAuiToolBar.h"
#include "services/PromptService.h"
#include "sessions/SessionStringReader.h"
#include "sessions/SessionStringWriter.h"
#include "sessions/zdSessionDetails.h"
#include "textcompare/CTextModes.h"
#include "textcompare/zdxClipboard.h"
#include "textview/CTextPaneGroup.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/sizer.h>

// The order matters: the window must exist before anything is placed in it, and the mode and the
// stored defaults must be set before Init shows the layout for them.
zdMDIChildFrame::zdMDIChildFrame(wxWindow* parent, zdxCompareWindowOwner* owner, int mode)
    : TextSessionHost(mode, wxString()), m_owner(owner), m_scratch(zdConfig::TempPath(false))
{
    CreateThemed(parent);
    InitSessionData(mode);
    CommonInit1();
    Init();
}

// The delegated constructor has already run Init, so the panes are there to take the paths. A
// third path is refused by SetPanePath unless the mode has three panes.
zdMDIChildFrame::zdMDIChildFrame(wxWindow* parent, zdxCompareWindowOwner* owner, int mode,
                                 const wxString (&paths)[3])
    : zdMDIChildFrame(parent, owner, mode)
{
    for (int pane = 1; pane <= 3; ++pane) {
        if (!paths[pane - 1].empty())
            SetPanePath(pane, paths[pane - 1]);
    }
}

// The string is read twice: first into a spare record just to learn the mode, then over the
// defaults that CommonInit1 has filled in. A string that cannot be read gives a plain session of
// mode 3.
zdMDIChildFrame::zdMDIChildFrame(wxWindow* parent, zdxCompareWindowOwner* owner,
                                 const wxString& session)
    : TextSessionHost(3, wxString()), m_owner(owner), m_scratch(zdConfig::TempPath(false))
{
    CreateThemed(parent);
    stSessionSettings read;
    const bool known = ReadSessionString(session, read);
    InitSessionData(known ? read.mode : 3);
    CommonInit1();
    // What the string holds wins over the settings' defaults.
    if (known)
        ReadSessionString(session, m_settings);
    // CommonInit1 applied the flags of the defaults; they are applied again because the string may
    // have changed them.
    ApplySessionFlags();
    Init();
    SessionToPanes();
    // A saved session shows the name it was saved under, one the user gave it (an
    // unnamed one carries its mode's title).
    if (known && !m_settings.name.empty() && m_settings.name != CompareModeTitle(m_settings.mode))
        SetSessionTitle(m_settings.name);
}

// The details are laid over the defaults, which are passed in as the base. The mode is set once
// more from the merged settings, since InitSessionData set it from the raw number.
zdMDIChildFrame::zdMDIChildFrame(wxWindow* parent, zdxCompareWindowOwner* owner,
                                 const zdSessionDetails& details)
    : TextSessionHost(3, wxString()), m_owner(owner), m_scratch(zdConfig::TempPath(false))
{
    CreateThemed(parent);
    InitSessionData(details.m_nCompareMode);
    CommonInit1();
    m_settings = SettingsFromDetails(details, m_settings);
    SetCompareMode(m_settings.mode);
    ApplySessionFlags();
    Init();
    SessionToPanes();
}

// The base class is built without a parent, so the actual window comes into being here; colours
// can be set only after that.
void zdMDIChildFrame::CreateThemed(wxWindow* parent)
{
    Create(parent, wxID_ANY);
    ApplyTheme();
}

void zdMDIChildFrame::ApplyTheme()
{
    SetBackgroundColour(orvThemes::wxCol(property_.background_));
    Refresh(false);
}

// The order carries the teardown. Work is ended and waited for first, then the queued events are
// handled while the panes they may refer to still exist, and only then are the panes dropped.
// m_modes goes last, after the layouts.
zdMDIChildFrame::~zdMDIChildFrame()
{
    EndFolderWork();
    SetClosing(true);
    WaitForComparison();
    DrainPendingEvents();
    DropTextLayoutViews();
    DropBinaryPanes();
    DropFolderSession();
    m_modes.reset();
}

void zdMDIChildFrame::EndFolderWork()
{
    if (m_folder)
        m_folder->EndWork();
}

// Queued events own their payloads (progress texts, worker results): they are
// handled, as a closing window handles them, before the window goes.
void zdMDIChildFrame::DrainPendingEvents()
{
    if (wxTheApp)
        wxTheApp->ProcessPendingEvents();
}

void zdMDIChildFrame::InitSessionData(int mode)
{
    m_settings = stSessionSettings();
    // Modes run from 1 to 7; any other number, such as 0 or 9, becomes 3. The settings are
    // replaced whole, so values of an earlier session do not linger.
    m_settings.mode = mode >= 1 && mode <= 7 ? mode : 3;
    SetCompareMode(m_settings.mode);
}

// Per-session defaults from the settings store.
void zdMDIChildFrame::CommonInit1()
{
    if (!zdConfig::Instance())
        return;
    ReadSessionDefaults(*zdConfig::Instance(), m_settings);
    IgnoreOptions() = m_settings.ignore;
    // The setting says whether the map scrolls; the session keeps whether it is scaled.
    m_scrollableMapSetting = SettingFlag("ScrollableMap", true);
    // The two flags are opposites: a map set to scroll gives a session that is not scaled.
    Session().scaledScroll = !m_scrollableMapSetting;
    Session().doubleClickWord = zdConfig::Instance()->m_tmsDblclkWord;
    Session().tripleClickLine = zdConfig::Instance()->m_tmsTripleLine;
    // Kept for the window's life: the session string does not hold it.
    FolderOptions().SetSyncColWidth(zdConfig::Instance()->m_syncedWithdChanging ? 1 : 0, -1);
    ApplySessionFlags();
}

// Copies the stored numbers into the live session as flags, any value but 0 meaning on. It has to
// run again whenever m_settings is filled anew, or the panes keep the earlier flags.
void zdMDIChildFrame::ApplySessionFlags()
{
    Session().relationLines = m_settings.relationalLines != 0;
    Session().wrapLongLines = m_settings.wordWrap != 0;
    Session().lineModeMerge = m_settings.lineModeMerge != 0;
    Session().showLineNumbers = m_settings.textLineNumbers != 0;
    SetCharacterHighlightingDisabled(m_settings.disableCharHighlighting != 0);
}

// m_sessionReady is set before the caption is asked for, because UpdateTabCaption returns at once
// while it is false. The parent is used for the size, so the window needs one.
void zdMDIChildFrame::Init()
{
    SetSize(GetParent()->GetClientSize());
    m_main = new wxBoxSizer(wxVERTICAL);
    SetSizer(m_main);
    BindEvents();
    m_sessionReady = true;
    ShowLayoutOfMode();
    UpdateTabCaption(false);
}

void zdMDIChildFrame::SwitchCompareMode(int mode)
{
    const int previous = GetCompareMode();
    // The question about unsaved changes stands last, so the user is asked only when nothing else
    // prevents the switch.
    if (mode < 1 || mode > 7 || mode == previous || IsCompareRunning() || !SettleUnsavedChanges())
        return;
    const bool textKindKept = IsTextMode(mode) && IsTextMode(previous);
    // Has to run while m_settings.mode still names the old mode, as that mode decides which panes
    // are read.
    PaneSettingsToSession();
    m_settings.mode = mode;
    SetCompareMode(mode);
    if (textKindKept)
        DropTextLayoutViews(); // the other controller gets panes of its own
    // The panes of the new mode must exist before the paths below are handed to them.
    ShowLayoutOfMode();
    // The other mode's result is not this one's.
    m_summary.clear();
    m_statusNote.clear();
    if (textKindKept)
        SessionToPanes();
    else if (!IsFolderMode(mode))
        // A folder session's sides are folders: no file pane takes them.
        SessionFilesToPanes(!IsFolderMode(previous));
    UpdateTabCaption(false);
    if (m_owner)
        m_owner->OnCompareModeChanged(this);
}

// The files the session held (none after a folder session), in the panes of its new
// mode; a text pane the session names no file for is emptied. A 3-way text session
// takes a third file only as a file the session was given.
void zdMDIChildFrame::SessionFilesToPanes(bool files)
{
    // Mode 4 fills three panes, the others two, so a third path left in the settings stays there
    // unused.
    const int mode = GetCompareMode();
    for (int pane = 1; pane <= (mode == 4 ? 3 : 2); ++pane) {
        const stSessionPane& p = m_settings.panes[pane - 1];
        if (files && !p.path.empty() && (mode != 4 || p.hasObject))
            SetPanePath(pane, p.path);
        else if (m_modes && IsTextMode(mode) && PaneSession(pane).hasFile)
            m_modes->CloseFile(static_cast<unsigned char>(pane), 0, 0, 0, 0, 1);
    }
    EnableGoButton(EnableGoState());
}

// The folder session of the other mode starts without rows: the result the user saw
// is compared again rather than lost.
void zdMDIChildFrame::SwitchSynchronisation(bool on)
{
    const int mode = GetCompareMode();
    if (mode == 1 || mode == 7) {
        // Read before the switch, which replaces the folder session and its last report.
        const bool compared =
            m_folder && m_folder->Modes().Engine().LastReport().state != FolderRunState::None;
        SwitchCompareMode(on ? 7 : 1);
        // The switch can be refused, for example by a running comparison, so the mode is checked
        // again before a new comparison starts.
        if (compared && GetCompareMode() == (on ? 7 : 1) && EnableGoState())
            OnGo();
    }
    // Shows the mode that really holds: after a refused switch the box goes back to its earlier
    // state.
    if (m_syncCheck)
        m_syncCheck->SetValue(GetCompareMode() == 7);
}

// Stores the path, then hands it to the panes of the current mode. Returns false for a pane the
// mode does not have, for an empty path or for a failed load.
bool zdMDIChildFrame::SetPanePath(int pane, const wxString& path)
{
    const int mode = GetCompareMode();
    if (pane < 1 || pane > (IsThreeWayMode(mode) ? 3 : 2) || path.empty())
        return false;
    // The path is stored before loading and is not taken back here when a text or binary load
    // fails; a failed folder side clears its own entry in SetFolderPanePath.
    m_settings.panes[pane - 1].path = path;
    m_settings.panes[pane - 1].hasObject = true;
    bool loaded = true;
    if (IsTextMode(mode))
        loaded = SetTextPanePath(pane, path);
    else if (IsBinaryMode(mode))
        loaded = m_binary && m_binary->LoadPath(pane, path);
    else
        loaded = SetFolderPanePath(pane, path);
    if (IsFolderMode(mode) && FolderBar(pane))
        FolderBar(pane)->SetButtonsStatus(loaded);
    EnableGoButton(EnableGoState());
    UpdateTabCaption(false);
    return loaded;
}

// Relies on SetPanePath having checked the pane, as it indexes the arrays with pane - 1 unchecked.
// Without a folder session the path is accepted as a folder and only shown in the box.
bool zdMDIChildFrame::SetFolderPanePath(int pane, const wxString& path)
{
    zdxComboBox* box = m_addressBars[pane - 1];
    const FolderSideKind kind = m_folder ? m_folder->LoadSide(pane, path) : FolderSideKind::Folder;
    if (kind == FolderSideKind::Failed) {
        m_settings.panes[pane - 1].path.clear();
        m_settings.panes[pane - 1].hasObject = false;
        if (box)
            box->SetValue(wxString());
        // The side shows nothing of the folder it had.
        if (DirTreeFrame* tree = GetDirFrm(pane))
            tree->ClearPane();
        return false;
    }
    // An address naming its account shows as its URL.
    if (box)
        box->InsertString(orv::WrittenProgramAddress(path));
    return true;
}

// Switching drops the folder session, which would end its comparison or job half-way.
bool zdMDIChildFrame::FolderWorkRefusesSwitch()
{
    if (!IsCompareRunning(false, false))
        return false;
    ::ErrorMsg(_("A comparison or folder operation of this session is running."));
    return true;
}

// True means that the user agreed and the change is queued, not that the file is loaded; that
// happens once the current event is done.
bool zdMDIChildFrame::LoadFileFromDMW(const wxString& path, int side)
{
    if (FolderWorkRefusesSwitch())
        return false;
    const wxString question =
        _("You are attempting to load a file in folder mode.\nWould you like to switch modes?");
    if (ZDxMessageBox(question.wc_str(), zdxBoxStyle::kYesNo | zdxBoxStyle::kIconQuestion,
                      _("ZandolinX")) != wxYES)
        return false;
    // The layouts change under the box that gave the path: not while its event runs.
    CallAfter([this, path, side] { OpenAsFileComparison(path, side); });
    return true;
}

void zdMDIChildFrame::OpenAsFileComparison(const wxString& path, int side)
{
    // Checked again because this runs later from the event queue, when the mode may have changed
    // or folder work may have begun.
    if (!IsFolderMode(GetCompareMode()) || FolderWorkRefusesSwitch())
        return;
    // With two panes, side 3 counts as 2. For given 1 the other side is panes[1] and goes to
    // paths[1]; for given 2 it is panes[0] and goes to paths[0]. side must be at least 1.
    const int given = std::min(side, 2);
    wxString paths[2];
    paths[given - 1] = path;
    const stSessionPane& other = m_settings.panes[2 - given];
    // The other side comes along only if it is a file on disk, such as an archive opened as a
    // folder; a real folder leaves its pane empty.
    if (other.hasObject && wxFileName::FileExists(other.path))
        paths[2 - given] = other.path;
    FileExtensionTable extensions(FileExtensionTable::DefaultFilePath());
    const zdConfig* settings = zdConfig::Instance();
    // Only the newly given file is judged, and its kind decides the mode for both panes: 3 for
    // text, 5 otherwise.
    const bool text = JudgeTextFile(extensions, path,
                                    settings && settings->m_rememberCompareModeForFileExtensions);
    SwitchCompareMode(text ? 3 : 5);
    for (int pane = 1; pane <= 2; ++pane)
        if (!paths[pane - 1].empty())
            SetPanePath(pane, paths[pane - 1]);
}

// Empties the stored path, the address box and the folder session's side together, so that no one
// of them still names a closed folder. In a mode without folders nothing happens.
void zdMDIChildFrame::CloseFolders()
{
    const int mode = GetCompareMode();
    if (!IsFolderMode(mode))
        return;
    for (int pane = 1; pane <= (IsThreeWayMode(mode) ? 3 : 2); ++pane) {
        m_settings.panes[pane - 1].path.clear();
        m_settings.panes[pane - 1].hasObject = false;
        if (zdxComboBox* box = m_addressBars[pane - 1])
            box->SetValue(wxString());
        if (m_folder)
            m_folder->SetSidePath(pane, wxString());
    }
    EnableGoButton(EnableGoState());
}

bool zdMDIChildFrame::LoadUserPath(int pane, const wxString& path)
{
    if (SettleUnsavedChanges())
        return SetPanePath(pane, path);
    // The load was refused, so the box gets back the path of the file still loaded in place of
    // what the user entered. m_modes is set here, since SettleUnsavedChanges returns false only
    // when it is.
    if (PaneSession(pane).hasFile)
        m_modes->SetWindowTextC(static_cast<unsigned char>(pane), PaneSession(pane).path.wc_str());
    return false;
}

// Entering the path already loaded counts as success without reading the file again, so the user
// is not asked about unsaved changes.
bool zdMDIChildFrame::LoadTypedPath(int pane, const wxString& path)
{
    // Paths are compared as they are spelt: letter case names another file here.
    if (IsTextMode(GetCompareMode()) && pane >= 1 && pane <= 3 && PaneSession(pane).hasFile &&
        PaneSession(pane).path == path)
        return true;
    return LoadUserPath(pane, path);
}

// Loading or comparing reads the files again, which drops what the panes hold unsaved.
bool zdMDIChildFrame::SettleUnsavedChanges()
{
    // True also when there is nothing to settle, as in binary and folder modes. A 0 from
    // TryToSaveFiles means the caller must not go on.
    return !m_modes || !IsTextMode(GetCompareMode()) || m_modes->TryToSaveFiles(0) != 0;
}

// The whole path of a loaded pane; the box's text (which may be shortened) otherwise.
wxString zdMDIChildFrame::GetTextFile(int pane) const
{
    if (pane >= 1 && pane <= 3 && IsTextMode(m_settings.mode)) {
        const stTextPaneSession& session = PaneSession(pane);
        if (session.hasFile && !session.path.empty())
            return session.path;
    }
    const zdxTextCompareFrm* header = PaneHeader(pane);
    return header ? header->GetFileName() : wxString();
}

// Gives the path in the form meant for display, so a server's file shows its written address and
// not the local copy. Panes outside 1 to 3 give an empty string.
wxString zdMDIChildFrame::ShownPanePath(int pane) const
{
    if (pane < 1 || pane > 3)
        return wxString();
    const int mode = GetCompareMode();
    if (IsTextMode(mode)) {
        const stTextPaneSession& ps = PaneSession(pane);
        return ps.remote && !ps.remotePath.empty() ? orv::WrittenProgramAddress(ps.remotePath)
                                                   : GetTextFile(pane);
    }
    if (IsBinaryMode(mode))
        return pane < 3 ? BinaryFileName(pane) : wxString();
    const stSessionPane& side = m_settings.panes[pane - 1];
    return side.hasObject ? orv::WrittenProgramAddress(side.path) : wxString();
}

void zdMDIChildFrame::PaneSettingsToSession()
{
    // Taken from the settings, not from the panes' controller: all three panes are read by the
    // mode the session was stored under.
    const int mode = m_settings.mode;
    for (int pane = 1; pane <= 3; ++pane) {
        stSessionPane& p = m_settings.panes[pane - 1];
        if (IsTextMode(mode)) {
            const stTextPaneSession& ps = PaneSession(pane);
            // The path box may show a shortened form; the pane keeps the whole path. A
            // server's file is named by its address: the copy goes with the session.
            p.path = ps.remote && !ps.remotePath.empty() ? ps.remotePath
                     : ps.hasFile                        ? ps.path
                                                         : GetTextFile(pane);
            p.hasObject = ps.hasFile;
            p.lockedEncoding = ps.fixedEncoding;
            p.encoding = ps.encoding;
        } else if (IsBinaryMode(mode) && m_binary) {
            p.path = BinaryFileName(pane);
            p.hasObject = !p.path.empty();
        } else if (IsFolderMode(mode) && m_folder) {
            // A server side keeps the account its user chose among several.
            const wxString kept = m_folder->SessionSidePath(pane);
            // An empty answer leaves the stored path as it was.
            if (!kept.empty())
                p.path = kept;
        }
    }
    m_settings.ignore = IgnoreOptions();
    m_settings.showMode = GetShowMode();
}

// The panes take what the session's settings name.
void zdMDIChildFrame::SessionToPanes()
{
    // Rules and options go in before the paths, because setting a path loads the pane. For the
    // same reason the title and encoding of a text pane are set ahead of its path.
    IgnoreOptions() = m_settings.ignore;
    SetColumnRule(ColumnRule(m_settings));
    SetShowMode(m_settings.showMode);
    for (int pane = 1; pane <= 3; ++pane) {
        stSessionPane& p = m_settings.panes[pane - 1];
        if (IsTextMode(m_settings.mode)) {
            PaneSession(pane).hasTitle = p.hasTitle;
            PaneSession(pane).title = p.title;
            PaneSession(pane).fixedEncoding = p.lockedEncoding;
            // A negative value means that no encoding is locked, and nextEncoding is then left
            // alone.
            if (p.lockedEncoding >= 0)
                PaneSession(pane).nextEncoding = p.lockedEncoding;
        }
        if (!p.path.empty())
            SetPanePath(pane, p.path);
    }
}

// The panes are read back first, so the string holds the state of this moment and not that of the
// last switch.
wxString zdMDIChildFrame::GetSettings(bool)
{
    PaneSettingsToSession();
    return WriteSessionString(m_settings);
}

void zdMDIChildFrame::UpdateSessionGUID(const wxString& id)
{
    if (!id.empty())
        m_settings.guid = id;
}

// The first name that applies wins: a title, then a server address, then a page name, then the
// file's own name. A titled pane with a server's file therefore shows its title.
wxString zdMDIChildFrame::CaptionName(int pane)
{
    const bool text = IsTextMode(m_settings.mode);
    const zdxComboBox* box = FolderBox(pane);
    const stTextPaneSession& session = PaneSession(pane);
    const bool titled = text && session.hasTitle && !session.title.empty();
    // A server's file is named by its address, a fetched page by its own; neither by its
    // local copy.
    const bool remote = text && session.remote && !session.remotePath.empty();
    const bool page = text && session.urlDownload && !session.pageName.empty();
    return titled                          ? session.title
           : remote                        ? RemoteTabName(session.remotePath)
           : page                          ? session.pageName
           : text                          ? SelectFileName(pane)
           : IsBinaryMode(m_settings.mode) ? (m_binary ? m_binary->ShownName(pane) : wxString())
           : box                           ? box->GetValue()
                                           : wxString();
}

// With useSessionTitle the caption last stored is sent again unchanged; otherwise it is worked out
// from the names the panes have now.
void zdMDIChildFrame::UpdateTabCaption(bool useSessionTitle)
{
    if (!m_sessionReady)
        return;
    if (!useSessionTitle) {
        wxString names[3];
        bool set[3] = {false, false, false};
        const bool text = IsTextMode(m_settings.mode);
        for (int pane = 1; pane <= 3; ++pane) {
            names[pane - 1] = CaptionName(pane);
            // A third pane kept from a 3-way mode is not shown in the others.
            const bool shown = pane < 3 || IsThreeWayMode(m_settings.mode);
            // A text pane counts as filled when it has a file, whatever its name; in the other
            // modes a name that is not empty has to do.
            set[pane - 1] = shown && (text ? PaneSession(pane).hasFile : !names[pane - 1].empty());
        }
        const std::array<wxString, 3> panes = {names[0], names[1], names[2]};
        // A title given to the session holds while the panes show the names they had when it was
        // set. The first different name drops m_titledPanes, so going back to the earlier files
        // does not bring the title back.
        if (m_titledPanes && *m_titledPanes == panes) {
            m_caption = m_settings.name;
        } else {
            m_titledPanes.reset();
            m_caption = ::TabCaption(m_settings.mode, names, set);
        }
    }
    if (m_owner)
        m_owner->SetSessionCaption(this, m_caption);
}

std::array<wxString, 3> zdMDIChildFrame::CaptionNames()
{
    std::array<wxString, 3> names;
    for (int pane = 1; pane <= 3; ++pane)
        names[pane - 1] = CaptionName(pane);
    return names;
}

void zdMDIChildFrame::SetSessionTitle(const wxString& title, bool)
{
    m_settings.name = title;
    m_caption = title;
    // Remembers which names the title belongs to; UpdateTabCaption compares against them later.
    m_titledPanes = CaptionNames();
    if (m_owner)
        m_owner->SetSessionCaption(this, m_caption);
}

wxString zdMDIChildFrame::BinaryFileName(int pane) const
{
    return m_binary ? m_binary->GetBinaryFileName(pane) : wxString();
}

// Asks the panes themselves and not m_settings, where a path can remain after a failed load.
bool zdMDIChildFrame::SideLoaded(int side) const
{
    if (side < 1 || side > 3)
        return false;
    const int mode = GetCompareMode();
    if (IsTextMode(mode))
        return PaneSession(side).hasFile;
    if (IsBinaryMode(mode))
        return !BinaryFileName(side).empty();
    return m_folder && !m_folder->GetSidePath(side).empty();
}

// Folder and binary modes have a Go control of their own; if it does not exist yet, the text
// layout's choice follows. The last fallback, m_goBars[0], may be null, so callers have to check.
wxWindow* zdMDIChildFrame::GoButton() const
{
    const int mode = GetCompareMode();
    if (IsFolderMode(mode) && m_folderGo)
        return m_folderGo;
    if (IsBinaryMode(mode) && m_binaryGoBar)
        return m_binaryGoBar;
    // Stacked, Go is the first header's tool.
    if (m_headers[0] && !m_arrangedVertical)
        return m_headers[0]->ToolBar();
    return m_goBars[0];
}

void zdMDIChildFrame::compare_thread(void* request)
{
    // The pointer must have been a zdxBinaryCompareWindow* when it was passed as void*, as the
    // cast cannot check it. A null request does nothing.
    if (request)
        static_cast<zdxBinaryCompareWindow*>(request)->RunWorker();
}

bool zdMDIChildFrame::IsButtonGoEnabled() const
{
    const int mode = GetCompareMode();
    if (IsFolderMode(mode))
        return m_folderGo && m_folderGo->IsEnabled();
    if (IsBinaryMode(mode))
        return m_binaryGoBar && m_binaryGoBar->GetToolEnabled(kGoId);
    // Both bars have to exist, but one enabled Go tool is enough.
    return m_goBars[0] && m_goBars[1] &&
           (m_goBars[0]->GetToolEnabled(kGoId) || m_goBars[1]->GetToolEnabled(kGoId));
}

void zdMDIChildFrame::SaveLastUsedFileOrFolder()
{
    zdConfig* settings = zdConfig::Instance();
    // The paths are remembered only while this setting is 0.
    if (!settings || settings->m_browseFolderPathToBeUsed != 0)
        return;
    const int mode = GetCompareMode();
    // Panes without a file, and the third one in modes with two, stay empty strings in the array
    // handed on.
    wxString paths[3];
    for (int pane = 1; pane <= (IsThreeWayMode(mode) ? 3 : 2); ++pane) {
        if (IsTextMode(mode))
            paths[pane - 1] = PaneSession(pane).hasFile ? PaneSession(pane).path : wxString();
        else if (IsBinaryMode(mode))
            paths[pane - 1] = BinaryFileName(pane);
        else if (const zdxComboBox* box = FolderBox(pane))
            paths[pane - 1] = box->GetValue();
    }
    SetLastUsedPaths(*settings, mode, paths);
}
