/*
 * Builds the theme manager window and keeps it in step with ThemeManagerModel: a handler passes
 * the user's choice to the model, then refreshes the controls the change can affect. Rows and
 * button states are read back from the model, so the controls hold no theme data beyond the
 * iterators and numbers attached to list items. Create makes both the model and the controls and
 * must run before the other methods are used. Closing the window only hides it.
 */
#include "ORVThemes/wx/manager/xeManageThemesFrame.h"

#include "ORVThemes/ThemeFile.h"
#include "ORVThemes/wx/manager/ThemeChangedEvent.h"
#include "ORVThemes/wx/manager/ThemeChoosers.h"
#include "ORVThemes/wx/manager/ThemeManagerBitmaps.h"
#include "ORVThemes/wx/manager/ThemeRowList.h"
#include "ORVThemes/wx/unthemed/xeBitmapButton.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clntdata.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace orvThemes {
namespace {

// Ties an item of the theme list to its library entry, so the selection leads straight to the
// theme and names need not be unique. The list owns these objects and deletes them when it is
// cleared.
class wxThemeClientData : public wxClientData
{
public:
    explicit wxThemeClientData(ThemeLibrary::iterator entry) : entry_(entry) {}
    ThemeLibrary::iterator entry_;
};

// Carries the category number of a list item, so GetCurrentCategory need not rely on the item's
// position.
class wxCategoryClientData : public wxClientData
{
public:
    explicit wxCategoryClientData(int category) : category_(category) {}
    int category_;
};

// Indexed by category value, 0 to 4. "Text Editor" must stay last, because FillCategoriesCombo
// leaves it out by offering one entry fewer. The labels are translated only when they are
// appended.
const char* const kCategoryLabels[] = {"Dockable Panes", "Tabs", "Toolbars", "Controls",
                                       "Text Editor"};

} // namespace

const char* const xeManageThemesFrame::FILE_EXTENSION = ThemeFile::FILE_EXTENSION;

// Abstract because the hooks are pure virtual: the toolkit's run-time type information can name
// the class but not create an instance.
wxIMPLEMENT_ABSTRACT_CLASS(xeManageThemesFrame, wxFrame);

// THEME_CHANGED is taken from any id, since the rows' controls are made elsewhere and have no
// fixed ids here. The two commands of the add menu are missing from the table because Create binds
// them.
wxBEGIN_EVENT_TABLE(xeManageThemesFrame, wxFrame) EVT_CLOSE(xeManageThemesFrame::OnCloseWindow)
    EVT_CHOICE(xeManageThemesFrame::ID_THEME_CHOICE, xeManageThemesFrame::OnSelectTheme)
        EVT_BUTTON(xeManageThemesFrame::ID_ADD, xeManageThemesFrame::OnButtonAddTheme)
            EVT_BUTTON(xeManageThemesFrame::ID_DELETE, xeManageThemesFrame::OnButtonDeleteTheme)
                EVT_BUTTON(xeManageThemesFrame::ID_EXPORT, xeManageThemesFrame::OnButtonExportTheme)
                    EVT_BUTTON(xeManageThemesFrame::ID_REVERT,
                               xeManageThemesFrame::OnButtonRevertToDefaults)
                        EVT_CHOICE(xeManageThemesFrame::ID_CATEGORY_CHOICE,
                                   xeManageThemesFrame::OnChooseCategory)
                            EVT_CHECKBOX(xeManageThemesFrame::ID_ACTIVE_LINE,
                                         xeManageThemesFrame::OnCheckEnableActiveLineColoring)
                                EVT_BUTTON(xeManageThemesFrame::ID_PREVIEW,
                                           xeManageThemesFrame::OnClickedPreviewButton)
                                    EVT_BUTTON(xeManageThemesFrame::ID_SAVE,
                                               xeManageThemesFrame::OnThemeManagerSaveButtonClick)
                                        EVT_COMMAND(wxID_ANY, THEME_CHANGED,
                                                    xeManageThemesFrame::OnThemeDataChanged)
                                            wxEND_EVENT_TABLE()

                                                xeManageThemesFrame::xeManageThemesFrame(
                                                    bool highResolution)
    : highResolution_(highResolution)
{
    // No window exists yet; Create makes it later, when virtual calls already reach the subclass.
    Init();
}

xeManageThemesFrame::~xeManageThemesFrame() = default;

void xeManageThemesFrame::Init()
{
    category_ = 0;
    scrollerSizer_ = nullptr;
}

// The order matters: the model comes before the controls, which query it; Open comes before the
// theme list, which marks the model's selection; and both lists come before ThemeData2Ctrls, which
// reads them. That last call is virtual, so a subclass's override runs before its own part of
// Create and must cope with controls it has not made yet.
bool xeManageThemesFrame::Create(wxWindow* parent, CATEGORY category, int id, const wxString& title,
                                 const wxPoint& pos, const wxSize& size, long style)
{
    wxFrame::Create(parent, id, title, pos, size, style, "frame");
    // The frame passes itself as the ThemeManagerHost through which the model reaches the
    // application.
    model_ = std::make_unique<ThemeManagerModel>(*this);
    CreateControls();
    // Fits the frame to the smallest size its contents allow and makes that the lower limit, so
    // the size passed in does not survive this call.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    // The add menu pops up on the add button; its commands travel up the parent windows from there
    // to this frame.
    Bind(wxEVT_MENU, &xeManageThemesFrame::OnSelectAddNewTheme, this, ID_ADD_NEW_THEME);
    Bind(wxEVT_MENU, &xeManageThemesFrame::OnSelectAddExistingTheme, this, ID_ADD_EXISTING_THEME);
    model_->Open();
    FillThemeChoice();
    FillCategoriesCombo(category);
    ThemeData2Ctrls();
    return true;
}

// Lays out three parts from top to bottom: the theme row with its buttons, the notebook, and the
// row with preview and save. Windows belong to their parents and sizers to their windows, so the
// pointers kept in members are never deleted here. The lists and rows stay empty until Create
// fills them.
void xeManageThemesFrame::CreateControls()
{
    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(frameSizer);
    auto* panel = new wxPanel(this, ID_PANEL, wxDefaultPosition, wxDefaultSize,
                              wxBORDER_SUNKEN | wxTAB_TRAVERSAL);
    frameSizer->Add(panel, 1, wxEXPAND, 0);
    auto* panelSizer = new wxBoxSizer(wxVERTICAL);
    panel->SetSizer(panelSizer);

    auto* themeRow = new wxBoxSizer(wxHORIZONTAL);
    panelSizer->Add(themeRow, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxTOP, 5);
    themeRow->Add(new wxStaticText(panel, wxID_STATIC, wxGetTranslation("Theme:")), 0,
                  wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxBOTTOM, 5);
    themeChoice_ = new wxChoice(panel, ID_THEME_CHOICE);
    themeRow->Add(themeChoice_, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxBOTTOM, 5);
    // sides names the edges that get the 5 pixel margin. The buttons pass only wxLEFT, except the
    // last, which adds wxRIGHT to close the row. A null tip gives no tooltip.
    const auto button = [&](int id, const char* image, const char* tip, int sides) {
        auto* made = new xeBitmapButton(panel, id, GetBitmapResource(image), wxDefaultPosition,
                                        wxSize(32, 32), wxBU_AUTODRAW);
        if (tip && ShowToolTips())
            made->SetToolTip(wxGetTranslation(tip));
        themeRow->Add(made, 0, wxALIGN_CENTER_VERTICAL | sides, 5);
        return made;
    };
    addButton_ = button(ID_ADD, "images/theme-add-16.png", "Add theme", wxLEFT);
    deleteButton_ = button(ID_DELETE, "images/theme-delete-16.png", "Delete theme", wxLEFT);
    exportButton_ = button(ID_EXPORT, "images/theme-export-16.png", "Export theme", wxLEFT);
    revertButton_ = button(ID_REVERT, "images/theme-revert-16.png", "Revert theme to default",
                           wxLEFT | wxRIGHT);

    notebook_ = new wxNotebook(panel, ID_NOTEBOOK);
    panelSizer->Add(notebook_, 1, wxEXPAND | wxLEFT | wxRIGHT, 5);
    auto* page = new wxPanel(notebook_, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                             wxTAB_TRAVERSAL | wxBORDER_NONE);
    notebook_->AddPage(page, wxGetTranslation("Application"), false);
    auto* pageSizer = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(pageSizer);
    auto* categoryRow = new wxBoxSizer(wxHORIZONTAL);
    pageSizer->Add(categoryRow, 0, wxALIGN_CENTER_HORIZONTAL, 0);
    categoryRow->Add(new wxStaticText(page, wxID_STATIC, wxGetTranslation("Category:")), 0,
                     wxALIGN_CENTER_VERTICAL | wxLEFT | wxBOTTOM, 5);
    categoryChoice_ = new wxChoice(page, ID_CATEGORY_CHOICE);
    categoryRow->Add(categoryChoice_, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    scroller_ = new wxScrolledWindow(page, ID_SCROLLER, wxDefaultPosition, wxSize(300, 300),
                                     wxVSCROLL | wxBORDER_NONE);
    scroller_->SetBackgroundColour(wxColour(255, 255, 255));
    pageSizer->Add(scroller_, 1, wxEXPAND, 0);
    // One vertical scroll step is 5 pixels.
    scroller_->SetScrollRate(1, 5);
    // The scroller's contents can scroll and so demand no room themselves; this minimum is what
    // gives the frame a useful size when Create fits it.
    scroller_->SetMinClientSize(wxSize(600, 300));
    // Starts empty; ThemeRowList::Refill puts the rows in.
    scrollerSizer_ = new wxBoxSizer(wxVERTICAL);
    scroller_->SetSizer(scrollerSizer_);
    activeLineCheckBox_ =
        new wxCheckBox(page, ID_ACTIVE_LINE, wxGetTranslation("Enable Active Line Coloring"));
    pageSizer->Add(activeLineCheckBox_, 0, wxRIGHT | wxTOP | wxBOTTOM, 5);

    auto* bottomRow = new wxBoxSizer(wxHORIZONTAL);
    panelSizer->Add(bottomRow, 0, wxEXPAND, 0);
    // Not made with the button helper, which would add it to the theme row.
    previewButton_ =
        new xeBitmapButton(panel, ID_PREVIEW, GetBitmapResource("images/theme-preview-16.png"),
                           wxDefaultPosition, wxSize(32, 32), wxBU_AUTODRAW);
    bottomRow->Add(previewButton_, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 10);
    // A spacer with proportion 1 takes all the spare width and so pushes the save button to the
    // right edge.
    bottomRow->Add(5, 5, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    saveButton_ = new wxButton(panel, ID_SAVE, wxGetTranslation("&Save"));
    bottomRow->Add(saveButton_, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // The dimmed image stands for preview switched on, the normal one for off. Both are made once
    // here, and OnClickedPreviewButton swaps them.
    previewBitmap_ = previewButton_->GetBitmapLabel();
    previewBitmapDimmed_ = xeBitmapButton::GetDisabledBitmap(previewBitmap_, 64);
    if (model_->IsPreview()) {
        previewButton_->SetBitmapLabel(previewBitmapDimmed_);
        previewButton_->SetBitmapPosition(wxLEFT);
    }
    HandleSaveButtonState();
}

wxBitmap xeManageThemesFrame::GetBitmapResource(const wxString& name) const
{
    return ThemeManagerBitmaps::Get(name, highResolution_);
}

// Rebuilds the list from the library and selects the model's theme. Clear also deletes the
// iterators attached to the old items, so none is left pointing at a deleted entry. If the model's
// theme is not found, the first item is selected. Setting the selection from code sends no event,
// so OnSelectTheme does not run.
void xeManageThemesFrame::FillThemeChoice()
{
    themeChoice_->Clear();
    ThemeLibrary& library = ThemeLibrary::Get();
    int selection = 0;
    for (auto entry = library.begin(); entry != library.end(); ++entry) {
        const int index =
            themeChoice_->Append(wxString::FromUTF8((*entry)->name_), new wxThemeClientData(entry));
        if (entry == model_->GetSelected())
            selection = index;
    }
    // An empty list has no item 0 to select.
    if (!themeChoice_->IsEmpty())
        themeChoice_->SetSelection(selection);
}

// Appends without clearing first, so it may run only once per window. A category that is not
// offered selects nothing: with 4 outside editor mode, offered is 4, the loop tries 0 to 3,
// category_ stays 0, and GetCurrentCategory answers 0 as well.
void xeManageThemesFrame::FillCategoriesCombo(CATEGORY category)
{
    const int offered = Theme::mode == Theme::MODE_EDITOR ? 5 : 4;
    for (int value = 0; value < offered; ++value)
        categoryChoice_->Append(wxGetTranslation(kCategoryLabels[value]),
                                new wxCategoryClientData(value));
    for (int index = 0; index < offered; ++index)
        if (index == category) {
            categoryChoice_->SetSelection(index);
            // Makes the first fill of the rows count as a refill of the same category.
            category_ = category;
        }
}

// Answers 0, the first category, when the list does not exist, nothing is selected or the item
// carries no category.
xeManageThemesFrame::CATEGORY xeManageThemesFrame::GetCurrentCategory() const
{
    const int selection = categoryChoice_ ? categoryChoice_->GetSelection() : wxNOT_FOUND;
    if (selection == wxNOT_FOUND || static_cast<unsigned>(selection) >= categoryChoice_->GetCount())
        return 0;
    auto* data = dynamic_cast<wxCategoryClientData*>(categoryChoice_->GetClientObject(selection));
    return data ? data->category_ : 0;
}

// Tries the selected item first, then the theme in use, then the first entry. With an empty
// library the result is end(), so a caller must compare before dereferencing it.
ThemeLibrary::iterator xeManageThemesFrame::GetSelectedThemeIterator() const
{
    const int selection = themeChoice_ ? themeChoice_->GetSelection() : wxNOT_FOUND;
    if (selection != wxNOT_FOUND && static_cast<unsigned>(selection) < themeChoice_->GetCount())
        if (auto* data = dynamic_cast<wxThemeClientData*>(themeChoice_->GetClientObject(selection)))
            return data->entry_;
    ThemeLibrary& library = ThemeLibrary::Get();
    return model_->GetThemeInUse() != library.end() ? model_->GetThemeInUse() : library.begin();
}

void xeManageThemesFrame::ThemeData2Ctrls()
{
    ThemeData2CtrlsApplication();
}

// Refills the rows of the application page for the selected category. Without an edited theme it
// passes an empty list, which leaves no row pointing into a theme copy that is gone.
void xeManageThemesFrame::ThemeData2CtrlsApplication()
{
    HandleButtonEnableStates();
    const CATEGORY category = GetCurrentCategory();
    // Stays unticked if there is no edited theme. SetValue sends no event, so neither call here
    // counts as an edit.
    activeLineCheckBox_->SetValue(false);
    Theme* edited = model_->GetSelectedEditedTheme();
    ThemeRowList::Refill(scroller_, scrollerSizer_, this,
                         edited ? ThemeManagerRows::Application(*edited, category)
                                : std::vector<ThemeManagerRow>(),
                         category == category_);
    // Must follow Refill, whose last argument compares the new category with the one shown before.
    // Going from 1 to 2 passes false; a later refresh, with category_ now 2, passes true.
    category_ = category;
    if (edited)
        activeLineCheckBox_->SetValue(edited->GetEditor().activeLineEnabled_);
}

void xeManageThemesFrame::HandleSaveButtonState()
{
    if (saveButton_)
        saveButton_->Enable(model_->CanSave());
}

// Adding depends on no theme, so its button stays enabled whatever the model says.
void xeManageThemesFrame::HandleButtonEnableStates()
{
    deleteButton_->Enable(model_->CanDelete());
    revertButton_->Enable(model_->CanRevert());
    exportButton_->Enable(model_->CanExport());
    addButton_->Enable(true);
}

// The list comes first: its old items may hold iterators to a deleted entry, and an override of
// ThemeData2Ctrls may read the selected item.
void xeManageThemesFrame::ThemesChanged()
{
    FillThemeChoice();
    ThemeData2Ctrls();
    HandleSaveButtonState();
}

// The model judges the stored rectangle against the screen size. If it declines, the window stays
// where it is, which after Create is the centre. Create does not call this itself.
void xeManageThemesFrame::RestorePosition()
{
    const wxRect rect = cfgGetThemeManagerDialogPosition();
    if (ThemeManagerModel::ShouldRestorePosition(rect.x, rect.y, rect.width, rect.height,
                                                 wxSystemSettings::GetMetric(wxSYS_SCREEN_X),
                                                 wxSystemSettings::GetMetric(wxSYS_SCREEN_Y)))
        SetSize(rect);
}

void xeManageThemesFrame::SavePosition()
{
    cfgSetThemeManagerDialogPosition(GetRect());
}

// Returns false, with the window's contents untouched, when the model declines to close.
bool xeManageThemesFrame::CloseDialog(bool force)
{
    if (!model_->Close(force))
        return false;
    // The rows point into the edited copies, which are gone now.
    ThemeData2Ctrls();
    return true;
}

// A close that cannot be vetoed is passed on as a forced one. The position is saved and the window
// hidden only after the model has agreed; otherwise the veto keeps it open.
void xeManageThemesFrame::OnCloseWindow(wxCloseEvent& event)
{
    if (CloseDialog(!event.CanVeto())) {
        SavePosition();
        Hide();
    } else if (event.CanVeto()) {
        event.Veto();
    }
}

// The model must switch first, because the rows are built from its selected theme.
void xeManageThemesFrame::OnSelectTheme(wxCommandEvent&)
{
    model_->Select(GetSelectedThemeIterator());
    ThemeData2Ctrls();
    HandleSaveButtonState();
}

void xeManageThemesFrame::OnButtonAddTheme(wxCommandEvent&)
{
    // PopupMenu returns only when the menu has been dismissed, so a local menu lives long enough.
    wxMenu menu;
    menu.Append(ID_ADD_NEW_THEME, wxGetTranslation("Add new theme..."));
    menu.Append(ID_ADD_EXISTING_THEME, wxGetTranslation("Add existing theme..."));
    // At the button's top-left corner; the choice comes back to this frame.
    addButton_->PopupMenu(&menu, 0, 0);
}

// Goes on only with an accepted dialog, a basis theme and a non-empty name; otherwise neither the
// library nor the window changes.
void xeManageThemesFrame::OnSelectAddNewTheme(wxCommandEvent&)
{
    std::string name;
    const Theme* basis = nullptr;
    if (!ThemeChoosers::Get().AskNewTheme(this, name, basis) || !basis || name.empty())
        return;
    model_->AddNew(name, *basis);
    ThemesChanged();
}

void xeManageThemesFrame::OnSelectAddExistingTheme(wxCommandEvent&)
{
    const wxString path =
        ThemeChoosers::Get().ChooseThemeFile(this, wxGetTranslation("Import Theme"), false);
    // An empty path means that no file was chosen.
    if (path.empty())
        return;
    model_->Import(path);
    ThemesChanged();
}

// Asks the model before opening the file dialog. Exporting alters nothing shown here, so no
// refresh follows.
void xeManageThemesFrame::OnButtonExportTheme(wxCommandEvent&)
{
    if (!model_->CanExport())
        return;
    const wxString path =
        ThemeChoosers::Get().ChooseThemeFile(this, wxGetTranslation("Export Theme"), true);
    if (!path.empty())
        model_->Export(path);
}

void xeManageThemesFrame::OnButtonDeleteTheme(wxCommandEvent&)
{
    if (model_->DeleteSelected())
        ThemesChanged();
}

// The set of themes stays the same, so only the rows and buttons are refreshed, not the theme
// list.
void xeManageThemesFrame::OnButtonRevertToDefaults(wxCommandEvent&)
{
    if (!model_->Revert())
        return;
    ThemeData2Ctrls();
    HandleSaveButtonState();
}

// Calls the application page's own fill instead of the virtual ThemeData2Ctrls, so a subclass's
// pages are not rebuilt for a choice that does not concern them.
void xeManageThemesFrame::OnChooseCategory(wxCommandEvent&)
{
    ThemeData2CtrlsApplication();
}

void xeManageThemesFrame::OnCheckEnableActiveLineColoring(wxCommandEvent& event)
{
    if (!model_->GetSelectedEditedTheme())
        return;
    model_->SetActiveLineEnabled(event.IsChecked());
    HandleSaveButtonState();
    PostThemeChanged(this);
}

// The image is picked after the toggle, from the model's new state.
void xeManageThemesFrame::OnClickedPreviewButton(wxCommandEvent&)
{
    model_->TogglePreview();
    previewButton_->SetBitmapLabel(model_->IsPreview() ? previewBitmapDimmed_ : previewBitmap_);
    previewButton_->SetBitmapPosition(wxLEFT);
}

// Saving can change what may be deleted, reverted or exported, so those buttons are checked again
// too.
void xeManageThemesFrame::OnThemeManagerSaveButtonClick(wxCommandEvent&)
{
    model_->Save();
    HandleButtonEnableStates();
    HandleSaveButtonState();
}

// Leaves the rows alone: refilling them here would replace the very row that is being edited.
void xeManageThemesFrame::OnThemeDataChanged(wxCommandEvent&)
{
    model_->ThemeChanged();
    HandleButtonEnableStates();
    HandleSaveButtonState();
}

} // namespace orvThemes
