/*
 * Implements two confirmation dialogs, one for toolbars and one for menus, on a shared base that
 * builds the same layout from a table of ids and texts. Each derived Create passes its own
 * constant table to the base Create, which hands control building to CreateDialogWithControls as a
 * callback. After the dialog closes, the opener reads the two choices through RestoreDefaults and
 * RemoveUser; both boxes start unchecked, so nothing is chosen unless the user ticks it.
 */
#include "dialogs/RestoreDefaultsPrompt.h"

#include "dialogs/DialogCreation.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(RestoreDefTB, zdDialog);
wxIMPLEMENT_DYNAMIC_CLASS(ResDefMenubars, zdDialog);

namespace {

// wxTRANSLATE only marks a string for the message catalog and leaves it untranslated. The lookup
// happens in CreateControls, because these constants are initialized before a locale can be set
// up.
const zdxRestoreDefaultsPrompt::Texts kToolbarTexts = {
    10036,
    wxTRANSLATE("Are you sure you want to restore default toolbar configuration?"),
    300,
    10037,
    wxTRANSLATE("Restore default toolbars"),
    10038,
    wxTRANSLATE("Remove user toolbars")};

const zdxRestoreDefaultsPrompt::Texts kMenuTexts = {
    wxID_STATIC,
    wxTRANSLATE("Are you sure you want to restore menus?"),
    0,
    ResDefMenubars::ID_RESTORE_CHECK,
    wxTRANSLATE("Restore default menus"),
    ResDefMenubars::ID_DELETE_USER_CHECK,
    wxTRANSLATE("Delete all user menus")};

} // namespace

bool zdxRestoreDefaultsPrompt::Create(const Texts& texts, wxWindow* parent, int id,
                                      const wxString& caption, const wxPoint& pos,
                                      const wxSize& size, long style)
{
    // Keeps command events raised in the dialog from propagating to the parent window's handlers.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    // texts is captured by reference, so the table must outlive the callback; both tables passed
    // in this file have static lifetime.
    return CreateDialogWithControls(*this, parent, id, caption, pos, size, style,
                                    [this, &texts] { CreateControls(texts); });
}

void zdxRestoreDefaultsPrompt::CreateControls(const Texts& texts)
{
    auto* grid = new wxFlexGridSizer(3, 1, 0, 0);
    SetSizer(grid);
    auto* question = new wxStaticText(this, texts.questionId, wxGetTranslation(texts.question));
    // The toolbar question wraps at 300 pixels; the menu table's 0 skips wrapping and leaves its
    // question as one line.
    if (texts.wrapWidth > 0)
        question->Wrap(texts.wrapWidth);
    grid->Add(question, 0, wxALL, 10);
    auto* boxes = new wxBoxSizer(wxVERTICAL);
    grid->Add(boxes, 0, wxLEFT | wxRIGHT, 10);
    m_restoreDefaultsCheck = new wxCheckBox(this, texts.restoreId, wxGetTranslation(texts.restore));
    m_removeUserCheck = new wxCheckBox(this, texts.removeId, wxGetTranslation(texts.remove));
    for (wxCheckBox* box : {m_restoreDefaultsCheck, m_removeUserCheck}) {
        box->SetValue(false);
        boxes->Add(box, 0, wxALL, 5);
    }
    auto* buttons = new wxStdDialogButtonSizer();
    auto* ok = new wxButton(this, wxID_OK, _("&OK"));
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _("&Cancel")));
    // Realize lays the buttons out in the platform's order, so it has to follow both AddButton
    // calls.
    buttons->Realize();
    grid->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 5);
    ok->SetDefault();
}

bool zdxRestoreDefaultsPrompt::RestoreDefaults() const
{
    // A null checkbox pointer reads as not chosen, so asking without built controls gives false.
    return m_restoreDefaultsCheck && m_restoreDefaultsCheck->GetValue();
}

bool zdxRestoreDefaultsPrompt::RemoveUser() const
{
    return m_removeUserCheck && m_removeUserCheck->GetValue();
}

RestoreDefTB::RestoreDefTB(wxWindow* parent, ToolBarConfig* owner, int id, const wxString& caption,
                           const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
    m_owner = owner;
}

bool RestoreDefTB::Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                          const wxSize& size, long style)
{
    // The base class qualifier selects the overload taking a text table.
    return zdxRestoreDefaultsPrompt::Create(kToolbarTexts, parent, id, caption, pos, size, style);
}

ResDefMenubars::ResDefMenubars(wxWindow* parent, MenuBarCfg* owner, int id, const wxString& caption,
                               const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
    // The owner is stored only after Create returns, so it is not yet available while controls are
    // being built.
    m_owner = owner;
}

bool ResDefMenubars::Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                            const wxSize& size, long style)
{
    return zdxRestoreDefaultsPrompt::Create(kMenuTexts, parent, id, caption, pos, size, style);
}
