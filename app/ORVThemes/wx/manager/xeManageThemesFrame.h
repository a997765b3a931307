// The theme manager window of the theme library: choose the theme in use, preview
// themes live on the whole application, edit their colours and fonts, add, import,
// export, delete and revert themes. The editing itself is ThemeManagerModel; this
// window shows it and turns clicks into its calls.
//
// It knows nothing of the application: the application's subclass implements the
// hooks (ThemeManagerHost and the two position hooks below).
#pragma once

#include "ORVThemes/ThemeManagerHost.h"
#include "ORVThemes/ThemeManagerModel.h"
#include "ORVThemes/ThemeManagerRows.h"

#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/scrolwin.h>

#include <memory>

class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxNotebook;

namespace orvThemes {

class xeBitmapButton;

// Construct it, call Create, then use it: until Create there is no window, model or control.
// wxFrame has to stay the first base, as the toolkit's event tables expect with multiple
// inheritance.
class xeManageThemesFrame : public wxFrame, public ThemeManagerHost
{
public:
    using CATEGORY = int;
    // Lets users of the window name categories without ThemeManagerRows. CATEGORY itself is a
    // plain int, so out-of-range values do compile.
    enum
    {
        CATEGORY_DOCKABLE_PANES = ThemeManagerRows::CATEGORY_DOCKABLE_PANES,
        CATEGORY_TABS = ThemeManagerRows::CATEGORY_TABS,
        CATEGORY_TOOLBARS = ThemeManagerRows::CATEGORY_TOOLBARS,
        CATEGORY_CONTROLS = ThemeManagerRows::CATEGORY_CONTROLS,
        CATEGORY_TEXT_EDITOR = ThemeManagerRows::CATEGORY_TEXT_EDITOR,
    };
    // The event table dispatches on these numbers, so they must stay distinct. The last two belong
    // to the items of the add menu, not to controls.
    enum
    {
        ID_SCROLLER = 10001,
        ID_THEME_CHOICE = 10002,
        ID_ADD = 10003,
        ID_DELETE = 10004,
        ID_EXPORT = 10005,
        ID_REVERT = 10006,
        ID_NOTEBOOK = 10007,
        ID_ACTIVE_LINE = 10008,
        ID_PANEL = 10013,
        ID_PREVIEW = 10014,
        ID_CATEGORY_CHOICE = 10015,
        ID_SAVE = 10089,
        ID_ADD_NEW_THEME = 11000,
        ID_ADD_EXISTING_THEME = 11001,
    };

    static const char* const FILE_EXTENSION;

    explicit xeManageThemesFrame(bool highResolution);
    ~xeManageThemesFrame() override;

    // Refreshes the controls from the model. An override should call this one first; the first
    // call comes from within Create.
    virtual void ThemeData2Ctrls();
    virtual bool Create(wxWindow* parent, CATEGORY category, int id, const wxString& title,
                        const wxPoint& pos, const wxSize& size, long style);

    // Read by RestorePosition and written by SavePosition, which runs when the window closes.
    virtual wxRect cfgGetThemeManagerDialogPosition() = 0;
    virtual void cfgSetThemeManagerDialogPosition(const wxRect& rect) = 0;

    CATEGORY GetCurrentCategory() const;
    // Can be end() when the library is empty.
    ThemeLibrary::iterator GetSelectedThemeIterator() const;
    void RestorePosition();
    void SavePosition();
    wxBitmap GetBitmapResource(const wxString& name) const;
    static bool ShowToolTips() { return true; }

    wxNotebook* GetNotebook() const { return notebook_; }

protected:
    void HandleSaveButtonState();
    void HandleButtonEnableStates();
    void ThemeData2CtrlsApplication();

    // Protected so that a subclass can hide it.
    wxCheckBox* activeLineCheckBox_ = nullptr;

private:
    void Init();
    void CreateControls();
    void FillThemeChoice();
    void FillCategoriesCombo(CATEGORY category);
    // After a theme was added or deleted.
    void ThemesChanged();
    // False means the window has to stay open.
    bool CloseDialog(bool force);

    void OnCloseWindow(wxCloseEvent& event);
    void OnSelectTheme(wxCommandEvent& event);
    void OnButtonAddTheme(wxCommandEvent& event);
    void OnSelectAddNewTheme(wxCommandEvent& event);
    void OnSelectAddExistingTheme(wxCommandEvent& event);
    void OnButtonDeleteTheme(wxCommandEvent& event);
    void OnButtonExportTheme(wxCommandEvent& event);
    void OnButtonRevertToDefaults(wxCommandEvent& event);
    void OnChooseCategory(wxCommandEvent& event);
    void OnCheckEnableActiveLineColoring(wxCommandEvent& event);
    void OnClickedPreviewButton(wxCommandEvent& event);
    void OnThemeManagerSaveButtonClick(wxCommandEvent& event);
    void OnThemeDataChanged(wxCommandEvent& event);

    // Fixed at construction; selects which set of button images is loaded.
    bool highResolution_;
    // Null until Create.
    std::unique_ptr<ThemeManagerModel> model_;
    // The category whose rows were filled in last; GetCurrentCategory gives the one selected now.
    // Comparing the two shows whether the category changed.
    CATEGORY category_ = 0;
    // Belongs to scroller_ and holds the rows.
    wxBoxSizer* scrollerSizer_ = nullptr;
    wxBitmap previewBitmap_;
    wxBitmap previewBitmapDimmed_;
    // These controls are owned by their parent windows; the pointers are null until
    // CreateControls.
    wxChoice* themeChoice_ = nullptr;
    xeBitmapButton* addButton_ = nullptr;
    xeBitmapButton* deleteButton_ = nullptr;
    xeBitmapButton* exportButton_ = nullptr;
    xeBitmapButton* revertButton_ = nullptr;
    wxNotebook* notebook_ = nullptr;
    wxChoice* categoryChoice_ = nullptr;
    wxScrolledWindow* scroller_ = nullptr;
    xeBitmapButton* previewButton_ = nullptr;
    wxButton* saveButton_ = nullptr;

    wxDECLARE_ABSTRACT_CLASS(xeManageThemesFrame);
    wxDECLARE_EVENT_TABLE();
};

} // namespace orvThemes
