// The two restore-defaults prompts: a question, two check boxes ("restore the
// defaults", "remove what the user added") and OK / Cancel. A prompt changes nothing
// itself; its opener reads the boxes after OK. User-interface thread.
#pragma once

#include "dialogs/zdDialog.h"

#include <wx/translation.h>

class wxCheckBox;
class MenuBarCfg;
class ToolBarConfig;

class zdxRestoreDefaultsPrompt : public zdDialog
{
public:
    struct Texts
    {
        int questionId;
        const char* question;
        int wrapWidth; // 0: not wrapped
        int restoreId;
        const char* restore;
        int removeId;
        const char* remove;
    };

    bool RestoreDefaults() const;
    bool RemoveUser() const;

protected:
    zdxRestoreDefaultsPrompt() = default;
    bool Create(const Texts& texts, wxWindow* parent, int id, const wxString& caption,
                const wxPoint& pos, const wxSize& size, long style);

private:
    void CreateControls(const Texts& texts);

    wxCheckBox* m_restoreDefaultsCheck = nullptr;
    wxCheckBox* m_removeUserCheck = nullptr;
};

// Confirms restoring the toolbars; nothing opens it yet.
class RestoreDefTB : public zdxRestoreDefaultsPrompt
{
    wxDECLARE_DYNAMIC_CLASS(RestoreDefTB);

public:
    RestoreDefTB() = default;
    RestoreDefTB(wxWindow* parent, ToolBarConfig* owner, int id = wxID_ANY,
                 const wxString& caption = _("Restore Default Toolbars"),
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                 long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);

private:
    ToolBarConfig* m_owner = nullptr; // not used by the prompt
};

// Confirms restoring the menus; the menu dialog's Defaults opens it.
class ResDefMenubars : public zdxRestoreDefaultsPrompt
{
    wxDECLARE_DYNAMIC_CLASS(ResDefMenubars);

public:
    enum
    {
        ID_RESTORE_DEFAULT_MENUS = 10032,
        ID_RESTORE_CHECK = 10033,
        ID_DELETE_USER_CHECK = 10034,
    };
    ResDefMenubars() = default;
    ResDefMenubars(wxWindow* parent, MenuBarCfg* owner, int id = ID_RESTORE_DEFAULT_MENUS,
                   const wxString& caption = _("Restore Default Menus"),
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                   long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);

private:
    MenuBarCfg* m_owner = nullptr; // not used by the prompt
};
