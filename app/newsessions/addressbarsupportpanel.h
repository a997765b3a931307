// The common base of the session windows' main panels: the parent of their address
// bars and Go buttons, and so the receiver of their requests. A path, close, history
// or compare request goes to the session window through its Session interface; an
// open request makes the bar browse; the rest go to hooks the derived panel may
// override (by default they report that the panel lacks them).
#pragma once

#include "services/stORVSendMessageParams.h"

#include <wx/panel.h>

class CSessionSettings;
class PathObject;
class Session;
class addressbar;
class gobutton;
class orvCommandEvent;

class addressbarsupportpanel : public wxPanel
{
public:
    addressbarsupportpanel() = default;
    addressbarsupportpanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                           const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    void Init() {}
    void CreateControls() {}

    // Null for a number outside 1 to 3 or a bar the panel does not have.
    addressbar* GetAddressBar(int number) const;
    // A copy of the bar's current path; a default entry for a bar the panel lacks.
    PathObject GetAddressBarPath(int number) const;
    void SetAddressBarPath(int number, const PathObject& path);
    bool IsAddressBarSet(int number) const;
    void UpdateSessionSettingsWithAddressBarData(CSessionSettings& settings) const;
    void EnableAddressBarOne();
    void DisableAddressBarOne();
    void EnableAllAddressBars();
    void EnableGoButtons();
    void DisableGoButtons();
    // "<name> function is not implemented in child class!", without a parent window.
    void ShowNotImplementedMessage(const wxString& name) const;

    wxBitmap GetBitmapResource(const wxString&) { return wxNullBitmap; }
    wxIcon GetIconResource(const wxString&) { return wxNullIcon; }
    static bool ShowToolTips() { return true; }

    virtual void SetPathToChild(const stORVSendMessageParams&) {}
    virtual void EnterPathToChild(const stORVSendMessageParams&);
    virtual void ChangeFocusToChild(const stORVSendMessageParams&);
    virtual void ABDirUpBtnToChild(const stORVSendMessageParams&);
    virtual void ABFTPOpenBtnToChild(const stORVSendMessageParams&);
    virtual void ABEncodingBtnToChild(const stORVSendMessageParams&);
    virtual void ABToggleBtnToChild(const stORVSendMessageParams&);

protected:
    // Loads the session's settings and fills each bar from them; sizes the Go buttons
    // to the bars. Nothing without a session.
    void InitializeAddressBars();

    addressbar* m_addressBar1 = nullptr;
    addressbar* m_addressBar2 = nullptr;
    addressbar* m_addressBar3 = nullptr;
    gobutton* m_goButton1 = nullptr;
    gobutton* m_goButton2 = nullptr;
    Session* m_session = nullptr;

private:
    void ToHook(orvCommandEvent& event,
                void (addressbarsupportpanel::*hook)(const stORVSendMessageParams&));
    void OnAddressBarPathValidate(orvCommandEvent& event);
    void OnSetPath(orvCommandEvent& event);
    void OnEnterPath(orvCommandEvent& event);
    void OnChangeChildFocus(orvCommandEvent& event);
    void OnABOpenBtn(orvCommandEvent& event);
    void OnABCloseBtn(orvCommandEvent& event);
    void OnABDirUpBtn(orvCommandEvent& event);
    void OnABFTPOpenBtn(orvCommandEvent& event);
    void OnABEncodingBtn(orvCommandEvent& event);
    void OnStartCompareBtn(orvCommandEvent& event);
    void OnToggleViewBtn(orvCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(addressbarsupportpanel);
    wxDECLARE_EVENT_TABLE();
};
