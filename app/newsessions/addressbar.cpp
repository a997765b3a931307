/*
 * Runs one pane's address bar: a toolbar with the path box and its buttons. User actions end in
 * ChangeAddressPath or in a request carrying the bar's number, which goes to the parent window; a
 * checked path returns through SetValidAddressbarPath, which updates the box and buttons without
 * asking for another check. m_currentPath holds the full path while the box may show a shortened
 * one. Button states live in m_states and reach the toolbar through update-UI events. Create must
 * come before InitAddressBarData, which needs the toolbar and box to adapt them to the session.
 */
#include "newsessions/addressbar.h"

#include "appgui/FileDialogs.h"
#include "comparewindow/model/ClientDataEx.h"
#include "files/PathEnds.h"
#include "files/RemotePathForms.h"
#include "menus/wx/CommandImages.h"
#include "newsessions/AddressBarEvents.h"
#include "newsessions/ComboboxEx.h"
#include "newsessions/SessionFrame.h"
#include "newsessions/model/CSessionSettings.h"
#include "newsessions/model/SessionHost.h"
#include "services/CompareModes.h"
#include "services/stFTPResponse.h"
#include "services/zdxEvents.h"

#include <wx/aui/auibar.h>
#include <wx/dirdlg.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/sizer.h>

#include <iterator>
#include <memory>

wxIMPLEMENT_DYNAMIC_CLASS(addressbar, wxPanel);

// clang-format off
wxBEGIN_EVENT_TABLE(addressbar, orvThemes::orvPanel)
EVT_COMBOBOX(ID_ADDRESSBAR_COMBOBOX, addressbar::OnAddrComboboxSelected)
EVT_UPDATE_UI(ID_ADDRESSBAR_COMBOBOX, addressbar::OnStateUpdate)
EVT_MENU(ID_ADDRESSBAR_PARENT_DIR, addressbar::OnBtnParentdirClick)
EVT_UPDATE_UI(ID_ADDRESSBAR_PARENT_DIR, addressbar::OnStateUpdate)
EVT_MENU(ID_ADDRESSBAR_OPEN, addressbar::OnBtnOpenfolderClick)
EVT_UPDATE_UI(ID_ADDRESSBAR_OPEN, addressbar::OnStateUpdate)
EVT_MENU(ID_ADDRESSBAR_CLOSE, addressbar::OnBtnCloseClick)
EVT_UPDATE_UI(ID_ADDRESSBAR_CLOSE, addressbar::OnStateUpdate)
EVT_MENU(ID_ADDRESSBAR_FTP_OPEN, addressbar::OnBtnFtpOpenClick)
EVT_UPDATE_UI(ID_ADDRESSBAR_FTP_OPEN, addressbar::OnStateUpdate)
EVT_MENU(ID_ADDRESSBAR_ENCODING, addressbar::OnBtnEncodingClick)
EVT_UPDATE_UI(ID_ADDRESSBAR_ENCODING, addressbar::OnStateUpdate)
EVT_MENU(ID_ADDRESSBAR_TOGGLE_VIEW, addressbar::OnBtnToggleViewClick)
EVT_UPDATE_UI(ID_ADDRESSBAR_TOGGLE_VIEW, addressbar::OnStateUpdate)
EVT_MENU_RANGE(ID_CODE_ANSI, ID_CODE_EBCDIC, addressbar::OnCode)
EVT_MENU(ID_CODE_LOCK, addressbar::OnCode)
EVT_ORV_COMMAND(wxID_ANY, zdxEVT_SET_FTP_NAME, addressbar::OnSetFTPName)
wxEND_EVENT_TABLE();
// clang-format on

namespace {

// CreateControls matches this table to its own tool list by index, while GetBitmapResource
// searches it by name.
struct ToolImage
{
    const char* resource;
    int command;
};

// Resource names of the tools and the command whose picture each shows.
constexpr ToolImage kToolImages[] = {
    {"ID_NOGRP_PARENT_DIRECTORY", 30182},
    {"ID_BUTTON_OPEN_FOLDER", 30219},
    {"ID_FILE_CLOSE_ACTIVE_FILE", 30159},
    {"ORV_FTP_OPEN", 30194},
    {"ID_ASCII", 30250},
    {"ID_VIEW_TOGGLE_BROWSER_VIEW", 30148},
    {"ID_BUTTON_GO", 30046},
};
constexpr int kAddressGoCommand = 30046;

// The ids must follow one another in table order, because OnCode gets the code by subtracting the
// first id: the third item lies 2 above the first and so has code 2.
struct EncodingItem
{
    int id;
    const char* label;
    int image;
};

// In menu order; an item's code is its place.
constexpr EncodingItem kEncodings[] = {
    {645, "ANSI", 30250}, {646, "Unicode", 30189},     {647, "UTF-8", 30253},
    {648, "Mac", 30252},  {649, "Unicode Mac", 30255}, {650, "UTF-8 Mac", 30254},
    {651, "OEM", 30256},  {652, "EBCDIC", 30251},
};

// Tab, Return and the keypad's Enter.
bool IsNavigationKey(int code)
{
    return code == WXK_TAB || code == WXK_RETURN || code == WXK_NUMPAD_ENTER;
}

} // namespace

addressbar::addressbar()
{
    Init();
}

addressbar::addressbar(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                       long style)
{
    Init();
    Create(parent, id, pos, size, style);
}

// Must run before Create, since it clears the child pointers. A compare mode of -1 stands until
// InitAddressBarData, and a locked encoding of -1 means that none is locked. The path box has its
// state under ID_ADDRESSBAR_PATH, not under its window id. Go has no entry here.
void addressbar::Init()
{
    m_sizer = nullptr;
    m_toolBar = nullptr;
    m_comboBox = nullptr;
    m_compareMode = -1;
    const int keys[] = {ID_ADDRESSBAR_PATH,       ID_ADDRESSBAR_PARENT_DIR, ID_ADDRESSBAR_OPEN,
                        ID_ADDRESSBAR_CLOSE,      ID_ADDRESSBAR_FTP_OPEN,   ID_ADDRESSBAR_ENCODING,
                        ID_ADDRESSBAR_TOGGLE_VIEW};
    for (size_t i = 0; i < std::size(keys); ++i)
        m_states[i] = {keys[i], 1};
    m_encodingItemId = 0;
    m_lockedEncoding = -1;
}

bool addressbar::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                        long style)
{
    if (!orvThemes::orvPanel::Create(0, parent, id, pos, size, style))
        return false;
    CreateControls();
    // Sizes the bar to what its sizer needs and makes that its minimum.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    return true;
}

void addressbar::CreateControls()
{
    m_sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(m_sizer);
    m_toolBar = new wxAuiToolBar(this, ID_ADDRESSBAR_TOOLBAR, wxDefaultPosition, wxDefaultSize,
                                 wxAUI_TB_NO_AUTORESIZE);
    m_toolBar->SetToolBitmapSize(wxSize(16, 16));
    // The box is a child of the toolbar, which lays it out among the tools. wxWANTS_CHARS and
    // wxTE_PROCESS_ENTER let Tab and Enter arrive as key events instead of being used up by dialog
    // navigation.
    m_comboBox = new ComboboxEx(m_toolBar, ID_ADDRESSBAR_COMBOBOX, wxString(), wxDefaultPosition,
                                wxDefaultSize, wxArrayString(),
                                wxCB_DROPDOWN | wxTE_PROCESS_ENTER | wxWANTS_CHARS);
    m_toolBar->AddControl(m_comboBox, wxString());
    const struct
    {
        int id;
        const char* tip;
    } tools[] = {{ID_ADDRESSBAR_PARENT_DIR, "Parent directory"},
                 {ID_ADDRESSBAR_OPEN, "Open"},
                 {ID_ADDRESSBAR_CLOSE, "Close"},
                 {ID_ADDRESSBAR_FTP_OPEN, "Open from FTP"},
                 {ID_ADDRESSBAR_ENCODING, nullptr},
                 {ID_ADDRESSBAR_TOGGLE_VIEW, nullptr},
                 {ID_ADDRESSBAR_GO, nullptr}};
    // Each tool takes its picture from the kToolImages entry at the same index, so both lists must
    // keep the same order and length.
    for (size_t i = 0; i < std::size(tools); ++i)
        m_toolBar->AddTool(tools[i].id, wxString(), GetBitmapResource(kToolImages[i].resource),
                           wxNullBitmap, wxITEM_NORMAL,
                           tools[i].tip ? wxGetTranslation(tools[i].tip) : wxString(), wxString(),
                           nullptr);
    m_toolBar->Realize();
    m_sizer->Add(m_toolBar, 0, wxEXPAND, 5);
    // Key and focus events do not travel up to parent windows, so the event table of the bar would
    // not see them; they are bound on the box itself.
    m_comboBox->Bind(wxEVT_CHAR, &addressbar::OnComboboxKey, this, ID_ADDRESSBAR_COMBOBOX);
    m_comboBox->Bind(wxEVT_KEY_DOWN, &addressbar::OnComboboxKey, this, ID_ADDRESSBAR_COMBOBOX);
    m_comboBox->Bind(wxEVT_KEY_UP, &addressbar::OnComboboxKeyUp, this, ID_ADDRESSBAR_COMBOBOX);
    m_comboBox->Bind(wxEVT_SET_FOCUS, &addressbar::OnComboboxSetFocus, this,
                     ID_ADDRESSBAR_COMBOBOX);
    m_comboBox->Bind(wxEVT_KILL_FOCUS, &addressbar::OnComboboxKillFocus, this,
                     ID_ADDRESSBAR_COMBOBOX);
    // Proportion 1 gives the box the toolbar width that the buttons leave free.
    m_toolBar->SetToolProportion(ID_ADDRESSBAR_COMBOBOX, 1);
}

// Fits a created bar to its session. The compare mode must be stored first, since the tool choice
// here and the parent-directory state in SetValidAddressbarPath depend on it. Parent directory
// stays for FMS modes, encoding and view toggle for TMS modes, and Go for the horizontal layout.
void addressbar::InitAddressBarData(int number, CSessionSettings& settings, int height)
{
    m_addressBarNumber = number;
    m_compareMode = settings.GetCompareMode();
    PopulateAddressBarHistory(settings.GetAddressBarHistoryList(number));
    if (!IsFMSMode(m_compareMode))
        RemoveTool(ID_ADDRESSBAR_PARENT_DIR);
    if (!IsTMSMode(m_compareMode)) {
        RemoveTool(ID_ADDRESSBAR_ENCODING);
        RemoveTool(ID_ADDRESSBAR_TOGGLE_VIEW);
    }
    if (settings.GetVerticalViewMode())
        RemoveTool(ID_ADDRESSBAR_GO);
    // Disabled as a starting point: SetValidAddressbarPath below sets the close state again, and
    // in FMS modes that of the parent directory, while encoding and view toggle stay off until
    // SetBtnEnabledState or SetAllStates turns them on.
    for (int key : {ID_ADDRESSBAR_PARENT_DIR, ID_ADDRESSBAR_CLOSE, ID_ADDRESSBAR_ENCODING,
                    ID_ADDRESSBAR_TOGGLE_VIEW})
        SetBtnEnabledState(key, false);
    // Fixes the height and leaves the width free; a height of 0 or less keeps the toolbar's
    // natural size.
    if (height > 0 && m_toolBar) {
        m_toolBar->SetMinSize(wxSize(-1, height));
        m_toolBar->SetMaxSize(wxSize(-1, height));
        m_toolBar->SetSize(wxSize(m_toolBar->GetSize().x, height));
        m_toolBar->SetToolBorderPadding(3);
    }
    SetValidAddressbarPath(settings.GetComparePath(number));
    if (m_toolBar)
        m_toolBar->Layout();
}

// Looking the tool up first makes a second removal do nothing.
void addressbar::RemoveTool(int id)
{
    if (m_toolBar && m_toolBar->FindTool(id))
        m_toolBar->DeleteTool(id);
}

void addressbar::QueueToParent(int id, wxClientData* object)
{
    QueueAddressBarEvent(GetParent() ? GetParent()->GetEventHandler() : nullptr, id, object);
}

// Takes over a path that has been checked. It passes notify as false, because a request from here
// would have the path checked again and come back, without end.
void addressbar::SetValidAddressbarPath(const PathObject& path)
{
    m_currentPath = path;
    ChangeAddressPath(false, m_currentPath.m_path, wxString(), false);
    ForceToSetComboboxValue(m_currentPath.m_path, false);
    // A trial run of the step to the parent folder decides whether its button is enabled.
    if (IsFMSMode(m_compareMode))
        SetBtnEnabledState(ID_ADDRESSBAR_PARENT_DIR, SetUpFolderOnClick(true));
    SetBtnEnabledState(ID_ADDRESSBAR_CLOSE, m_currentPath.m_valid);
}

// Makes path the current one. notify asks the parent to check it, shownText replaces the shortened
// form in the box, and typing leaves the box's text alone so that the user's editing is not
// disturbed.
void addressbar::ChangeAddressPath(bool notify, const wxString& path, const wxString& shownText,
                                   bool typing)
{
    m_currentPath.m_path = path;
    m_currentPath.m_displayPath = path;
    wxString shown = path;
    if (m_comboBox)
        m_comboBox->GetShortPath(shown);
    if (!typing) {
        if (!shownText.empty())
            shown = shownText;
        // A path that fits the box is not written here; SetValidAddressbarPath covers that case
        // with its ForceToSetComboboxValue call.
        if (m_comboBox && shown != path)
            m_comboBox->SetValue(shown);
    }
    if (m_comboBox)
        m_comboBox->SetToolTip(m_currentPath.m_path);
    if (notify) {
        // A fresh object carries the path alone, so nothing known about the former path, such as
        // its validity, goes along with the request.
        PathObject requested;
        requested.m_path = path;
        QueueToParent(ID_ABEVT_VALIDATE_PATH,
                      new AddressBarPathEvent(requested, m_addressBarNumber));
    }
}

// Sends the text to the box's own event handler as a full-path request; a flag of 1 asks for the
// text to be selected as well.
void addressbar::ForceToSetComboboxValue(const wxString& text, bool selectAll)
{
    if (!m_comboBox)
        return;
    auto* request = new ClientDataEx;
    request->m_string1 = text;
    request->m_flag = selectAll ? 1 : 0;
    orv::QueueCommandEvent(m_comboBox->GetEventHandler(), zdx_CB_SET_FULL_PATH_EVT, -1, request);
}

void addressbar::PopulateAddressBarHistory(const std::vector<PathObject>* history)
{
    if (m_comboBox)
        m_comboBox->AddPathsHistory(history);
}

// Finds the parent by cutting at the last slash, and once more when the path ends in one: "/a/b/"
// becomes "/a/b" and then "/a", while "/a/b.txt" becomes "/a" in one cut. With checkOnly nothing
// changes and the result alone counts.
bool addressbar::SetUpFolderOnClick(bool checkOnly)
{
    const wxString path = m_currentPath.m_path;
    const bool remote = IsFTPFile(path.wc_str());
    wxString candidate = path.BeforeLast('/');
    if (path.EndsWith("/"))
        candidate = candidate.BeforeLast('/');
    // A remote path passes without a look at the local disk.
    bool passes = remote;
    if (!remote) {
        const wxFileName name(candidate);
        passes = name.DirExists() && name.IsDirReadable();
    }
    if (passes && !checkOnly) {
        candidate = remote ? AddRemoveBackSlashes(candidate, true, false)
                           : AddRemoveSlashes(candidate, 1, 0);
        ChangeAddressPath(true, candidate, wxString(), false);
    }
    return passes;
}

// Offers a folder dialog in FMS modes and a file dialog otherwise. Cancelling leaves chosen empty,
// so the path stays and no check is requested.
void addressbar::BrowseForFolder()
{
    wxString chosen;
    if (IsFMSMode(m_compareMode)) {
        wxDirDialog dialog(this, wxDirSelectorPromptStr, wxString(), wxDD_DEFAULT_STYLE,
                           wxDefaultPosition, wxDefaultSize, wxDirDialogNameStr);
        dialog.SetPath(m_currentPath.m_path);
        if (dialog.ShowModal() == wxID_OK)
            chosen = dialog.GetPath();
    } else {
        // The dialog writes the folder it showed into its start path: a copy, so a
        // cancelled dialog leaves the pane's path as it was.
        wxString start = m_currentPath.m_path;
        wchar_t answer[783] = {};
        if (ZD_GetOpenFileNameW(static_cast<unsigned char>(m_addressBarNumber), start, answer))
            chosen = answer;
    }
    if (!chosen.empty())
        ChangeAddressPath(true, chosen, wxString(), false);
}

// Points into m_states so that the caller can write the value; null for a key without a state,
// such as ID_ADDRESSBAR_GO. SetBtnEnabledState ignores such a key and GetBtnEnabledState answers
// false for it.
int* addressbar::StateOf(int key)
{
    for (ControlState& state : m_states)
        if (state.key == key)
            return &state.enabled;
    return nullptr;
}

void addressbar::SetBtnEnabledState(int key, bool enabled)
{
    if (int* state = StateOf(key))
        *state = enabled ? 1 : 0;
}

bool addressbar::GetBtnEnabledState(int key) const
{
    for (const ControlState& state : m_states)
        if (state.key == key)
            return state.enabled > 0;
    return false;
}

// Stores the value as given; GetBtnEnabledState counts values above 0 as enabled.
void addressbar::SetAllStates(int value)
{
    for (ControlState& state : m_states)
        state.enabled = value;
}

// Acts when the wanted state differs from the present one, so repeated calls add no second button.
// The toolbar must be realized again after its tools change.
void addressbar::AddRemoveGoButton(bool show)
{
    if (!m_toolBar)
        return;
    const bool present = m_toolBar->FindTool(ID_ADDRESSBAR_GO) != nullptr;
    if (show && !present) {
        m_toolBar->AddTool(ID_ADDRESSBAR_GO, wxString(),
                           zdBmpProvider::GetBmp16(kAddressGoCommand, kIconNormal),
                           zdBmpProvider::GetBmp16(kAddressGoCommand, kIconDisabled), wxITEM_NORMAL,
                           wxString(), wxString(), nullptr);
        m_toolBar->SetToolShortHelp(ID_ADDRESSBAR_GO, wxGetTranslation("Start"));
        m_toolBar->Realize();
    } else if (!show && present) {
        m_toolBar->DeleteTool(ID_ADDRESSBAR_GO);
        m_toolBar->Realize();
    }
}

// Tells the parent which bar and which control the focus is leaving; where it goes is not decided
// here.
void addressbar::ChangeTabFocus(int sourceKey)
{
    auto* request = new ClientDataEx;
    request->m_number1 = m_addressBarNumber;
    request->m_number2 = sourceKey;
    QueueToParent(ID_ABEVT_CHANGE_FOCUS, request);
}

// Sends the request with the code and the present lock; neither m_lockedEncoding nor the menu
// changes here. A code of -1 stands for the lock entry, as OnCode sends it.
void addressbar::ChangeEncoding(int code)
{
    auto* request = new ClientDataEx;
    request->m_number1 = m_addressBarNumber;
    request->m_number2 = code;
    request->m_number3 = m_lockedEncoding;
    QueueToParent(ID_ABEVT_ENCODING, request);
}

// Opens when the view toggle is enabled, whatever the encoding button's own state. The choice
// arrives in OnCode through the event table.
void addressbar::ShowAddressBarCodeMenu()
{
    if (!GetBtnEnabledState(ID_ADDRESSBAR_TOGGLE_VIEW))
        return;
    wxMenu menu;
    for (const EncodingItem& item : kEncodings) {
        auto* entry = new wxMenuItem(&menu, item.id, wxGetTranslation(item.label), wxString());
        entry->SetBitmap(zdBmpProvider::GetBmp16(item.image, kIconNormal));
        menu.Append(entry);
    }
    menu.AppendCheckItem(ID_CODE_LOCK, wxGetTranslation("Lock encoding"), wxString());
    if (m_lockedEncoding >= 0)
        menu.Check(ID_CODE_LOCK, true);
    else if (wxMenuItem* checked = menu.FindItem(m_encodingItemId);
             checked && checked->IsCheckable())
        checked->Check(true);
    // PopupMenu expects client coordinates, hence the conversion; the menu opens 2 pixels right of
    // the pointer and 5 below it. The call returns after the menu has closed, so a local menu
    // lives long enough.
    const wxPoint at = ScreenToClient(wxGetMousePosition()) + wxPoint(2, 5);
    PopupMenu(&menu, at);
}

// A key handled here returns without Skip, which keeps the native box from acting on it too;
// otherwise Ctrl+V, for one, could paste twice. Other keys are skipped and edit the text as usual.
void addressbar::ProcessKeyDown(wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    if (code == WXK_TAB) {
        ChangeTabFocus(ID_ADDRESSBAR_PATH);
        return;
    }
    if (code == WXK_RETURN || code == WXK_NUMPAD_ENTER) {
        // GetValue gives the full path even when the box shows a shortened one, so the check gets
        // a usable path.
        if (m_comboBox)
            ChangeAddressPath(true, m_comboBox->GetValue(), wxString(), false);
        return;
    }
    if (event.ControlDown() && m_comboBox) {
        switch (code) {
        case 'A':
            m_comboBox->Combobox_SelectAll();
            return;
        case 'C':
            m_comboBox->Combobox_Copy();
            return;
        case 'V':
            m_comboBox->Combobox_Paste(true);
            return;
        case 'X':
            m_comboBox->Combobox_Cut();
            return;
        default:
            break;
        }
    }
    event.Skip();
}

// Keeps m_currentPath and the tooltip up to date while the user types, without requesting a check;
// that waits for Enter.
void addressbar::OnComboboxKeyUp(wxKeyEvent& event)
{
    event.Skip();
    if (!IsNavigationKey(event.GetKeyCode()) && m_comboBox)
        ChangeAddressPath(false, m_comboBox->GetValue(), wxString(), true);
}

// Skipping lets the native control do its own focus work, such as showing the caret. The full path
// appears for editing, and losing the focus brings the short form back.
void addressbar::OnComboboxSetFocus(wxFocusEvent& event)
{
    event.Skip();
    if (m_comboBox)
        m_comboBox->RestoreFullPath();
}

void addressbar::OnComboboxKillFocus(wxFocusEvent& event)
{
    event.Skip();
    if (m_comboBox)
        m_comboBox->RestoreShortPath();
}

// For an entry listed as "C:/(...)/a.txt" that holds "C:/work/docs/a.txt", the check gets the full
// path while the listed form is kept as the text. As the two differ, the full path is then put
// into the box and selected, ready for editing.
void addressbar::OnAddrComboboxSelected(wxCommandEvent& event)
{
    event.Skip();
    if (!m_comboBox)
        return;
    wxString shown;
    const wxString full = m_comboBox->GetValue(&shown);
    ChangeAddressPath(true, full, shown, false);
    if (full != shown)
        ForceToSetComboboxValue(full, true);
}

void addressbar::OnStateUpdate(wxUpdateUIEvent& event)
{
    // The box's window id differs from the key of its state, so it is translated before the
    // lookup.
    const int key = event.GetId() == ID_ADDRESSBAR_COMBOBOX ? ID_ADDRESSBAR_PATH : event.GetId();
    event.Enable(GetBtnEnabledState(key));
    if (key == ID_ADDRESSBAR_TOGGLE_VIEW)
        event.Skip();
}

void addressbar::OnBtnParentdirClick(wxCommandEvent& event)
{
    event.Skip();
    SetUpFolderOnClick(false);
}

void addressbar::OnBtnOpenfolderClick(wxCommandEvent& event)
{
    event.Skip();
    BrowseForFolder();
}

// Sends the whole current path and changes nothing in the bar; an emptied path handed to
// SetValidAddressbarPath, as PanelSessionFrame::ClosePath does, clears it.
void addressbar::OnBtnCloseClick(wxCommandEvent& event)
{
    event.Skip();
    QueueToParent(ID_ABEVT_CLOSE, new AddressBarPathEvent(m_currentPath, m_addressBarNumber));
}

void addressbar::OnBtnFtpOpenClick(wxCommandEvent& event)
{
    event.Skip();
    // The answer comes back to this bar itself: window ids repeat among the bars.
    if (SessionHost* host = SessionFrame::HostOf(this))
        host->OpenRemote(*this, m_addressBarNumber);
}

void addressbar::OnBtnToggleViewClick(wxCommandEvent&)
{
    auto* request = new ClientDataEx;
    request->m_number1 = m_addressBarNumber;
    QueueToParent(ID_ABEVT_TOGGLE_VIEW, request);
}

void addressbar::OnCode(wxCommandEvent& event)
{
    if (event.GetId() == ID_CODE_LOCK) {
        ChangeEncoding(-1);
        return;
    }
    ChangeEncoding(event.GetId() - ID_CODE_ANSI);
}

// The unique_ptr takes over the answer and frees it on return. An event without an answer is
// ignored; otherwise the remote path goes through the same check as a typed one.
void addressbar::OnSetFTPName(orvCommandEvent& event)
{
    const std::unique_ptr<stFTPResponse> answer = orv::TakeClientData<stFTPResponse>(event);
    if (answer)
        ChangeAddressPath(true, answer->remotePath, wxString(), false);
}

// An unknown name yields a null bitmap.
wxBitmap addressbar::GetBitmapResource(const wxString& name)
{
    for (const ToolImage& image : kToolImages)
        if (name == image.resource)
            return zdBmpProvider::GetBmp16(image.command, kIconNormal);
    return wxNullBitmap;
}
