// Asks, during a delete run of a folder comparison, which copy of an item to delete:
// one radio choice per side with its path, plus "Delete All". The modal result is
// 1 Yes, 2 Yes to All, 3 Abort, 4 Cancel or closed; m_delType is the chosen side.
//
// The choices follow the window that asked (not whichever window is active), and
// only sides shown to the user can be chosen: with none shown, Yes and Yes to All
// are disabled.
#pragma once

#include "dialogs/ConfirmDialogStruct.h"
#include "dialogs/DeleteChoices.h"
#include "dialogs/zdDialog.h"
#include "services/zdxCompareWindowLink.h"

class wxRadioButton;
class wxStaticText;
class wxButton;

class CPromptDeleteFileFolder : public zdDialog
{
    wxDECLARE_DYNAMIC_CLASS(CPromptDeleteFileFolder);
    wxDECLARE_EVENT_TABLE();

public:
    CPromptDeleteFileFolder() = default;
    CPromptDeleteFileFolder(zdxCompareWindowLink* frame, const ConfirmDialogStruct& question,
                            wxWindow* parent, int id = 10067,
                            const wxString& caption = _("Prompt on delete file/folder"),
                            const wxPoint& pos = wxDefaultPosition,
                            const wxSize& size = wxDefaultSize,
                            long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);
    void CreateControls();
    void InItVariables();
    void UpdateDelType();

    static bool ShowToolTips() { return true; }
    wxBitmap GetBitmapResource(const wxString&) { return wxNullBitmap; }
    wxIcon GetIconResource(const wxString&) { return wxNullIcon; }

    int m_delType = 0; // the chosen side, read after the modal run

    wxRadioButton* m_choice[4] = {}; // first, second, third, all
    wxStaticText* m_pathText[3] = {};
    wxButton* m_yes = nullptr;
    wxButton* m_yesToAll = nullptr;

private:
    void OnCloseWindow(wxCloseEvent& event);
    void OnChoice(wxCommandEvent& event);
    void OnAnswer(wxCommandEvent& event);
    void OnViewAll(wxCommandEvent& event);
    int AskingMode() const;
    void ShortenPaths(wxString (&shown)[3]) const;

    zdxCompareWindowLink* m_frame = nullptr;
    ConfirmDialogStruct m_question; // full-length paths
    zdxDeleteChoices m_choices;
};
