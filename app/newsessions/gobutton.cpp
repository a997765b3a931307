/*
 * Hosts a toolbar with a single tool and turns clicks and keys on it into events queued for the
 * parent window: one to start a comparison, one to move the focus. Clicks and Return both end in
 * StartCompareProcess, which m_enabled can block; Tab goes to ChangeTabFocus whether or not the
 * button is usable.
 */
#include "newsessions/gobutton.h"

#include "comparewindow/model/ClientDataEx.h"
#include "menus/wx/CommandImages.h"
#include "newsessions/AddressBarEvents.h"

#include <wx/aui/auibar.h>
#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(gobutton, wxPanel);

// clang-format off
wxBEGIN_EVENT_TABLE(gobutton, wxPanel)
EVT_MENU(ID_GO_TOOL, gobutton::OnBtnGoClick)
EVT_UPDATE_UI(ID_GO_TOOL, gobutton::OnBtnGoUpdate)
wxEND_EVENT_TABLE();
// clang-format on

namespace {

constexpr int kGoCommand = 30046;

} // namespace

gobutton::gobutton(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                   long style)
{
    Create(parent, id, pos, size, style);
}

void gobutton::Init()
{
    m_enabled = false;
    m_sizer = nullptr;
    m_toolBar = nullptr;
}

bool gobutton::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                      long style)
{
    if (!wxPanel::Create(parent, id, pos, size, style, wxPanelNameStr))
        return false;
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    return true;
}

void gobutton::CreateControls()
{
    m_sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(m_sizer);
    // wxWANTS_CHARS brings Tab and Return to the toolbar's key handlers; without it, dialog-style
    // navigation could take them first.
    m_toolBar =
        new wxAuiToolBar(this, ID_GO_TOOLBAR, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS);
    m_toolBar->SetToolBitmapSize(wxSize(16, 16));
    m_toolBar->AddTool(ID_GO_TOOL, wxString(), GetBitmapResource("ID_VIEW_GO"), wxNullBitmap,
                       wxITEM_NORMAL, wxGetTranslation("Start"), wxString(), nullptr);
    m_toolBar->Realize();
    m_sizer->Add(m_toolBar, 0, wxEXPAND, 5);
    m_toolBar->Bind(wxEVT_CHAR, &gobutton::OnChar, this, ID_GO_TOOLBAR);
    m_toolBar->Bind(wxEVT_KEY_DOWN, &gobutton::OnKeyDown, this, ID_GO_TOOLBAR);
}

// Equal minimum and maximum sizes fix the toolbar as a square, and proportion 0 keeps the tool
// from stretching in it.
void gobutton::InitGoBtnSize(int size, int padding)
{
    if (!m_toolBar)
        return;
    m_toolBar->SetMinSize(wxSize(size, size));
    m_toolBar->SetMaxSize(wxSize(size, size));
    m_toolBar->SetSize(wxSize(size, size));
    m_toolBar->SetToolProportion(ID_GO_TOOL, 0);
    m_toolBar->SetToolBorderPadding(padding);
}

// The flag is stored apart from the tool's state because Return reaches StartCompareProcess
// without passing through the tool, and there the flag alone decides.
void gobutton::SetUsable(bool usable)
{
    m_enabled = usable;
    if (!m_toolBar)
        return;
    m_toolBar->EnableTool(ID_GO_TOOL, usable);
    m_toolBar->Refresh(true);
}

void gobutton::StartCompareProcess()
{
    if (!GetParent() || !m_enabled)
        return;
    QueueAddressBarEvent(GetParent()->GetEventHandler(), ID_ABEVT_START_COMPARE, nullptr);
}

// The argument is not used. The request carries this button's window id, so the receiver can tell
// which Go button was left.
void gobutton::ChangeTabFocus(int)
{
    auto* request = new ClientDataEx;
    request->m_flag = 1;
    request->m_number2 = GetId();
    QueueAddressBarEvent(GetParent() ? GetParent()->GetEventHandler() : nullptr,
                         ID_ABEVT_CHANGE_FOCUS, request);
}

void gobutton::ProcessKeyDown(wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    if (code == WXK_TAB) {
        // Returns without Skip, so default Tab handling does not move the focus a second time.
        ChangeTabFocus(0);
        return;
    }
    if (code == WXK_RETURN || code == WXK_NUMPAD_ENTER)
        StartCompareProcess();
    event.Skip();
}

void gobutton::OnChar(wxKeyEvent& event)
{
    // A key-down that went on brings its character too: Return already started.
    const int code = event.GetKeyCode();
    if (code == WXK_RETURN || code == WXK_NUMPAD_ENTER) {
        event.Skip();
        return;
    }
    ProcessKeyDown(event);
}

void gobutton::OnBtnGoClick(wxCommandEvent& event)
{
    event.Skip();
    StartCompareProcess();
}

// Knows one name; any other gives wxNullBitmap.
wxBitmap gobutton::GetBitmapResource(const wxString& name)
{
    if (name == "ID_VIEW_GO")
        return zdBmpProvider::GetBmp16(kGoCommand, kIconNormal);
    return wxNullBitmap;
}
