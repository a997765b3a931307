/*
 * Turns the requests that address bars and Go buttons queue on this panel into calls on the
 * session, on a bar or on a virtual hook. The event table tells the requests apart by id, since
 * they share one event type. A handler that needs a request's data takes the client object into a
 * unique_ptr, so the object is freed when the handler returns. The bar, button and session
 * pointers start null and are not deleted here; a derived panel must set those it has before it
 * calls InitializeAddressBars.
 */
#include "newsessions/addressbarsupportpanel.h"

#include "Config/zdConfig.h"
#include "comparewindow/model/ClientDataEx.h"
#include "newsessions/AddressBarEvents.h"
#include "newsessions/SessionFrame.h"
#include "newsessions/addressbar.h"
#include "newsessions/gobutton.h"
#include "newsessions/model/Session.h"
#include "newsessions/model/SessionHost.h"
#include "services/PromptService.h"

#include <memory>

wxIMPLEMENT_DYNAMIC_CLASS(addressbarsupportpanel, wxPanel);

// clang-format off
wxBEGIN_EVENT_TABLE(addressbarsupportpanel, wxPanel)
EVT_ORV_COMMAND(ID_ABEVT_VALIDATE_PATH, ADDRESSBAR_EVENT, addressbarsupportpanel::OnAddressBarPathValidate)
EVT_ORV_COMMAND(ID_ABEVT_SET_PATH, ADDRESSBAR_EVENT, addressbarsupportpanel::OnSetPath)
EVT_ORV_COMMAND(ID_ABEVT_ENTER_PATH, ADDRESSBAR_EVENT, addressbarsupportpanel::OnEnterPath)
EVT_ORV_COMMAND(ID_ABEVT_CHANGE_FOCUS, ADDRESSBAR_EVENT, addressbarsupportpanel::OnChangeChildFocus)
EVT_ORV_COMMAND(ID_ABEVT_OPEN, ADDRESSBAR_EVENT, addressbarsupportpanel::OnABOpenBtn)
EVT_ORV_COMMAND(ID_ABEVT_CLOSE, ADDRESSBAR_EVENT, addressbarsupportpanel::OnABCloseBtn)
EVT_ORV_COMMAND(ID_ABEVT_DIR_UP, ADDRESSBAR_EVENT, addressbarsupportpanel::OnABDirUpBtn)
EVT_ORV_COMMAND(ID_ABEVT_FTP_OPEN, ADDRESSBAR_EVENT, addressbarsupportpanel::OnABFTPOpenBtn)
EVT_ORV_COMMAND(ID_ABEVT_ENCODING, ADDRESSBAR_EVENT, addressbarsupportpanel::OnABEncodingBtn)
EVT_ORV_COMMAND(ID_ABEVT_START_COMPARE, ADDRESSBAR_EVENT, addressbarsupportpanel::OnStartCompareBtn)
EVT_ORV_COMMAND(ID_ABEVT_TOGGLE_VIEW, ADDRESSBAR_EVENT, addressbarsupportpanel::OnToggleViewBtn)
wxEND_EVENT_TABLE();
// clang-format on

namespace {

// Fills only the first flag and the first string slot, beside the three numbers; the other slots
// keep what the params' own construction gave them.
stORVSendMessageParams ParamsOf(const ClientDataEx& request)
{
    stORVSendMessageParams params;
    params.m_flags[0] = request.m_flag;
    params.m_nInt1 = request.m_number1;
    params.m_nInt2 = request.m_number2;
    params.m_nInt3 = request.m_number3;
    params.m_str[0] = request.m_string1;
    return params;
}

} // namespace

// Creates the window at once. A derived class with its own Create has to start from the default
// constructor, as binarymodemainpanel does, or the window would be created twice.
addressbarsupportpanel::addressbarsupportpanel(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                               const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

bool addressbarsupportpanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                    const wxSize& size, long style)
{
    if (!wxPanel::Create(parent, id, pos, size, style, wxPanelNameStr))
        return false;
    Centre(wxBOTH);
    return true;
}

// Numbers start at 1 and match those carried in the requests, so a request's number can be looked
// up without a range check: 0 and 4 give null, and so does 3 in a panel with two bars. Callers
// must test the result.
addressbar* addressbarsupportpanel::GetAddressBar(int number) const
{
    switch (number) {
    case 1:
        return m_addressBar1;
    case 2:
        return m_addressBar2;
    case 3:
        return m_addressBar3;
    default:
        return nullptr;
    }
}

PathObject addressbarsupportpanel::GetAddressBarPath(int number) const
{
    const addressbar* bar = GetAddressBar(number);
    return bar ? bar->CurrentPath() : PathObject();
}

// The path goes to the bar as one already checked; no validation happens on this way, so it suits
// the session's answer, not raw user input.
void addressbarsupportpanel::SetAddressBarPath(int number, const PathObject& path)
{
    if (addressbar* bar = GetAddressBar(number))
        bar->SetValidAddressbarPath(path);
}

bool addressbarsupportpanel::IsAddressBarSet(int number) const
{
    return GetAddressBarPath(number).m_valid;
}

// A missing bar leaves its path in settings as it was: with two bars, path 3 is not touched.
void addressbarsupportpanel::UpdateSessionSettingsWithAddressBarData(
    CSessionSettings& settings) const
{
    for (int number = 1; number <= 3; ++number)
        if (const addressbar* bar = GetAddressBar(number))
            settings.SetComparePath(number, bar->CurrentPath());
}

void addressbarsupportpanel::EnableAddressBarOne()
{
    if (m_addressBar1)
        m_addressBar1->EnableAllControls();
}

void addressbarsupportpanel::DisableAddressBarOne()
{
    if (m_addressBar1)
        m_addressBar1->DisableAllControls();
}

void addressbarsupportpanel::EnableAllAddressBars()
{
    for (addressbar* bar : {m_addressBar1, m_addressBar2, m_addressBar3})
        if (bar)
            bar->EnableAllControls();
}

void addressbarsupportpanel::EnableGoButtons()
{
    for (gobutton* go : {m_goButton1, m_goButton2})
        if (go)
            go->EnableAllControls();
}

void addressbarsupportpanel::DisableGoButtons()
{
    for (gobutton* go : {m_goButton1, m_goButton2})
        if (go)
            go->DisableAllControls();
}

// Only the name is looked up for translation; the rest of the sentence is fixed. The local string
// keeps the buffer behind wc_str alive while the box is open.
void addressbarsupportpanel::ShowNotImplementedMessage(const wxString& name) const
{
    const wxString text = wxGetTranslation(name) + " function is not implemented in child class!";
    ZDxMessageBox(text.wc_str(), wxOK | wxCENTRE, wxMessageBoxCaptionStr);
}

void addressbarsupportpanel::EnterPathToChild(const stORVSendMessageParams&)
{
    ShowNotImplementedMessage("EnterPathToChild");
}

void addressbarsupportpanel::ChangeFocusToChild(const stORVSendMessageParams&)
{
    ShowNotImplementedMessage("ChangeFocusToChild");
}

void addressbarsupportpanel::ABDirUpBtnToChild(const stORVSendMessageParams&)
{
    ShowNotImplementedMessage("ABDirUpBtnToChild");
}

void addressbarsupportpanel::ABFTPOpenBtnToChild(const stORVSendMessageParams&)
{
    ShowNotImplementedMessage("ABFTPOpenBtnToChild");
}

void addressbarsupportpanel::ABEncodingBtnToChild(const stORVSendMessageParams&)
{
    ShowNotImplementedMessage("ABEncodingBtnToChild");
}

void addressbarsupportpanel::ABToggleBtnToChild(const stORVSendMessageParams&)
{
    ShowNotImplementedMessage("ABToggleBtnToChild");
}

// Takes the request, converts it and calls the hook through the member pointer. That call is still
// virtual, so &addressbarsupportpanel::EnterPathToChild reaches a derived panel's override if
// there is one. An event without a request calls no hook.
void addressbarsupportpanel::ToHook(
    orvCommandEvent& event, void (addressbarsupportpanel::*hook)(const stORVSendMessageParams&))
{
    if (const std::unique_ptr<ClientDataEx> request = orv::TakeClientObject<ClientDataEx>(event))
        (this->*hook)(ParamsOf(*request));
}

// The base version of this hook does nothing, so a panel that does not override it drops the
// request silently, while the other hooks show a message.
void addressbarsupportpanel::OnSetPath(orvCommandEvent& event)
{
    ToHook(event, &addressbarsupportpanel::SetPathToChild);
}

void addressbarsupportpanel::OnEnterPath(orvCommandEvent& event)
{
    ToHook(event, &addressbarsupportpanel::EnterPathToChild);
}

void addressbarsupportpanel::OnChangeChildFocus(orvCommandEvent& event)
{
    ToHook(event, &addressbarsupportpanel::ChangeFocusToChild);
}

void addressbarsupportpanel::OnABDirUpBtn(orvCommandEvent& event)
{
    ToHook(event, &addressbarsupportpanel::ABDirUpBtnToChild);
}

void addressbarsupportpanel::OnABFTPOpenBtn(orvCommandEvent& event)
{
    ToHook(event, &addressbarsupportpanel::ABFTPOpenBtnToChild);
}

void addressbarsupportpanel::OnABEncodingBtn(orvCommandEvent& event)
{
    ToHook(event, &addressbarsupportpanel::ABEncodingBtnToChild);
}

void addressbarsupportpanel::OnToggleViewBtn(orvCommandEvent& event)
{
    ToHook(event, &addressbarsupportpanel::ABToggleBtnToChild);
}

// Served here without a hook, because the bar does its own browsing. m_number1 holds the bar's
// number; a number without a bar ends the request quietly.
void addressbarsupportpanel::OnABOpenBtn(orvCommandEvent& event)
{
    const std::unique_ptr<ClientDataEx> request = orv::TakeClientObject<ClientDataEx>(event);
    if (!request)
        return;
    if (addressbar* bar = GetAddressBar(request->m_number1))
        bar->BrowseForFolder();
}

// Carries an AddressBarPathEvent, not the ClientDataEx of the hook requests. The session gets the
// path stored in the request, not the one the bar shows by now.
void addressbarsupportpanel::OnABCloseBtn(orvCommandEvent& event)
{
    const std::unique_ptr<AddressBarPathEvent> request =
        orv::TakeClientObject<AddressBarPathEvent>(event);
    if (request && m_session)
        m_session->ClosePath(request->m_addressBarNumber, request->m_pathObject);
}

// The event serves as a bare signal: its data is not read, so it does not matter which button sent
// it.
void addressbarsupportpanel::OnStartCompareBtn(orvCommandEvent&)
{
    if (m_session)
        m_session->StartComparePorcess();
}

// A picked history entry arrives here like a typed path, so the command to clear the history has
// to be separated from real paths first.
void addressbarsupportpanel::OnAddressBarPathValidate(orvCommandEvent& event)
{
    const std::unique_ptr<AddressBarPathEvent> request =
        orv::TakeClientObject<AddressBarPathEvent>(event);
    if (!request || !m_session)
        return;
    const int number = request->m_addressBarNumber;
    // The command is known only by its translated text. The list entry must come from the same
    // translated string, or it would be sent to the session for validation as a path.
    if (request->m_pathObject.m_path != wxGetTranslation("<clear history>")) {
        m_session->ValidatePath(number, request->m_pathObject, false);
        return;
    }
    const int answer = ZDxMessageBox(wxGetTranslation("Do you wish to clear history?").wc_str(),
                                     wxYES_NO | wxICON_QUESTION, wxGetTranslation("ZandolinX"));
    addressbar* bar = GetAddressBar(number);
    // Accepts either yes code, so the test does not depend on which of the two the box returns.
    if (answer == zdxANSWER_YES || answer == wxID_YES) {
        m_session->ClearAddressBarHistory(number);
        if (bar)
            bar->PopulateAddressBarHistory(nullptr);
    }
    // Runs after both answers, since the command's text would otherwise stay in the path box.
    // After a no, the history itself is kept.
    if (bar)
        bar->RemoveClearHistoryValue();
}

void addressbarsupportpanel::InitializeAddressBars()
{
    if (!m_session)
        return;
    // The load goes into the session's own settings and has to come before the copy below, or the
    // bars would be filled with the values from before the load.
    if (CSessionSettings* settings = m_session->SessionSettings()) {
        SessionHost* host = SessionFrame::HostOf(this);
        settings->LoadSessionSettings(*zdConfig::Instance(), host ? host->Histories() : nullptr);
    }
    CSessionSettings copy = m_session->GetSessionSettings();
    // Stays -1 if there is no first bar; the Go buttons are then not sized, and the bars receive
    // -1.
    int height = -1;
    if (m_addressBar1) {
        height = m_addressBar1->GetSize().y;
        // The button's size follows the first bar: a bar 30 high passes 43.
        for (gobutton* go : {m_goButton1, m_goButton2})
            if (go)
                go->InitGoBtnSize(height + 13, 3);
    }
    for (int number = 1; number <= 3; ++number)
        if (addressbar* bar = GetAddressBar(number))
            bar->InitAddressBarData(number, copy, height);
}
