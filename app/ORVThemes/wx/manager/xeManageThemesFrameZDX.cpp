/*
 * Adds the "Compare" page to the theme manager window and answers the library's hooks from the
 * application's settings, theme folders and callbacks. The page works like the base class's: a
 * choice picks a compare style, and the rows are refilled from the edited copy of the selected
 * theme. Both pages are refreshed through ThemeData2Ctrls, while a change of style refills only
 * this one.
 */
#include "ORVThemes/wx/manager/xeManageThemesFrameZDX.h"

#include "Config/zdConfig.h"
#include "ORVThemes/ThemableControl.h"
#include "ORVThemes/ThemeStartup.h"
#include "ORVThemes/wx/DisplayQueries.h"
#include "ORVThemes/wx/manager/ThemeRowList.h"
#include "services/SettingsSaving.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clntdata.h>
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace orvThemes {
namespace {

// Carries the style number of a list item, which is also the index of its label.
class wxStyleForClientData : public wxClientData
{
public:
    explicit wxStyleForClientData(int style) : style_(style) {}
    int style_;
};

// Indexed by style, 0 to 2; the loop that fills the choice counts to the same 3.
const char* const kStyleLabels[] = {"Text Compare", "Binary Compare", "Folder Compare"};

} // namespace

// Starts with style 0, "Text Compare".
int xeManageThemesFrameZDX::lastStyle = 0;

xeManageThemesFrameZDX::xeManageThemesFrameZDX() : xeManageThemesFrame(isRetinaDisplayAttached()) {}

// The base must go first, since it makes the notebook that takes the page. Its own ThemeData2Ctrls
// call finds no compare page yet, so the page is filled separately at the end.
bool xeManageThemesFrameZDX::Create(wxWindow* parent, CATEGORY category, int id,
                                    const wxString& title, const wxPoint& pos, const wxSize& size,
                                    long style)
{
    if (!xeManageThemesFrame::Create(parent, category, id, title, pos, size, style))
        return false;
    // Only hidden: the base class still sets its value at each refresh, so the control must exist.
    activeLineCheckBox_->Hide();
    CreateComparePage();
    ThemeData2CtrlsCompare();
    return true;
}

void xeManageThemesFrameZDX::CreateComparePage()
{
    auto* page = new wxPanel(GetNotebook(), wxID_ANY, wxDefaultPosition, wxDefaultSize,
                             wxBORDER_NONE | wxTAB_TRAVERSAL, "panel");
    page->SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
    auto* pageSizer = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(pageSizer);

    auto* topRow = new wxBoxSizer(wxHORIZONTAL);
    pageSizer->Add(topRow, 0, wxEXPAND, 0);
    topRow->AddStretchSpacer(1);
    topRow->Add(new wxStaticText(page, wxID_ANY, wxGetTranslation("Set styles for:") + " "), 0,
                wxALIGN_CENTER_VERTICAL | wxLEFT, 10);
    styleChoice_ = new wxChoice(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                                wxDefaultValidator, "choice");
    topRow->Add(styleChoice_, 0, wxALIGN_CENTER_VERTICAL, 0);
    topRow->AddStretchSpacer(1);
    // Reopens with the style shown last; for lastStyle 2, the third item is selected.
    for (int style = 0; style < 3; ++style) {
        styleChoice_->Append(wxGetTranslation(kStyleLabels[style]),
                             new wxStyleForClientData(style));
        if (style == lastStyle)
            styleChoice_->SetSelection(style);
    }
    styleChoice_->Bind(wxEVT_CHOICE, &xeManageThemesFrameZDX::OnChangeCompareStyle, this);

    compareScroller_ = new wxScrolledWindow(page, wxID_ANY, wxDefaultPosition, wxSize(300, 300),
                                            wxVSCROLL | wxBORDER_NONE, "panel");
    compareScroller_->SetBackgroundColour(wxColour(255, 255, 255));
    pageSizer->Add(compareScroller_, 1, wxEXPAND | wxTOP, 5);
    compareScroller_->SetScrollRate(1, 5);
    // Added unselected, so the "Application" page stays in front.
    GetNotebook()->AddPage(page, wxGetTranslation("Compare"), false);
    compareScroller_->SetMinClientSize(wxSize(600, 300));
    // This class's own sizer; the base class has a private member of the same name for its page.
    scrollerSizer_ = new wxBoxSizer(wxVERTICAL);
    compareScroller_->SetSizer(scrollerSizer_);
}

void xeManageThemesFrameZDX::ThemeData2Ctrls()
{
    xeManageThemesFrame::ThemeData2Ctrls();
    ThemeData2CtrlsCompare();
}

// Returns early while the page does not exist, which happens during the base class's Create. The
// style comes from the selected item, or from lastStyle if nothing is selected.
void xeManageThemesFrameZDX::ThemeData2CtrlsCompare()
{
    if (!compareScroller_ || !scrollerSizer_)
        return;
    int style = lastStyle;
    const int selection = styleChoice_->GetSelection();
    if (selection != wxNOT_FOUND)
        if (auto* data =
                dynamic_cast<wxStyleForClientData*>(styleChoice_->GetClientObject(selection)))
            style = data->style_;
    // No edited copy once the window closed: the rows must not outlive it.
    Theme* edited = GetSelectedThemeIterator() != ThemeLibrary::Get().end()
                        ? (*GetSelectedThemeIterator())->editedTheme_.get()
                        : nullptr;
    // The last argument tells whether the style is unchanged, so lastStyle may be updated only
    // afterwards. Going from 0 to 2 passes false and then stores 2.
    ThemeRowList::Refill(compareScroller_, scrollerSizer_, this,
                         edited ? ThemeManagerRows::Compare(*edited, style)
                                : std::vector<ThemeManagerRow>(),
                         style == lastStyle);
    // Without an edited copy no rows were shown, so the remembered style is kept.
    if (edited)
        lastStyle = style;
}

void xeManageThemesFrameZDX::OnChangeCompareStyle(wxCommandEvent& event)
{
    if (dynamic_cast<wxStyleForClientData*>(event.GetClientObject()))
        ThemeData2CtrlsCompare();
}

// An installed callback replaces ThemableControl::ApplyThemes and does not add to it, so it has to
// re-theme those controls as well if they are to follow.
void xeManageThemesFrameZDX::ApplyNewTheme()
{
    if (themeApply_)
        themeApply_();
    else
        ThemableControl::ApplyThemes();
}

void xeManageThemesFrameZDX::AddThemesToMenuBar()
{
    if (menuRebuild_)
        menuRebuild_();
}

wxString xeManageThemesFrameZDX::GetDefaultThemeDir()
{
    return ThemeStartup::GetDefaultThemeDir();
}

wxString xeManageThemesFrameZDX::GetCustomThemeDir()
{
    return ThemeStartup::GetCustomThemeDir();
}

// Saves at once, so the choice does not depend on a later save of the settings.
void xeManageThemesFrameZDX::cfgSetSelectedTheme(const wxString& name)
{
    zdConfig::Instance()->m_selectedTheme = name;
    SaveChangedSettings();
}

// No position is kept: this answers a fixed rectangle without size, and the setter below drops
// what it is given.
wxRect xeManageThemesFrameZDX::cfgGetThemeManagerDialogPosition()
{
    return wxRect(-1, -1, 0, 0);
}

void xeManageThemesFrameZDX::cfgSetThemeManagerDialogPosition(const wxRect&) {}

} // namespace orvThemes
