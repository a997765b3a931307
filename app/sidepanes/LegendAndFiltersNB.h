// The docked "Legend & Filters" pane: the folder page's eight show filters with the
// legend of the folder status pictures, and the text and binary page's show-mode
// buttons with swatches of the compare colours. A 250 ms timer keeps it on the page of
// the active compare window and refreshes that page's controls from it.
#pragma once

#include "ORVThemes/wx/orvAuiNotebook.h"
#include "sidepanes/model/FolderFilterBoxes.h"

#include <wx/timer.h>

#include <array>

class wxCheckBox;
class wxRadioButton;
class wxStaticBitmap;
class wxStaticText;
class wxPanel;
class zdxSidePaneFrame;

class LegendAndFiltersNB : public orvThemes::orvAuiNotebook
{
public:
    static constexpr int kSwatches = 14;

    // frame may be null (no main window): clicks then change only the controls.
    LegendAndFiltersNB(wxWindow* parent, zdxSidePaneFrame* frame, wxWindowID id = wxID_ANY,
                       const wxPoint& pos = wxPoint(0, 0), const wxSize& size = wxSize(240, 450),
                       long style = 36);
    ~LegendAndFiltersNB() override;

    // Selects the page of a compare mode; a negative mode stands for the active
    // window's. True when it asked for a page change.
    bool ChangePageToMode(int mode);
    void UpdatePanes();
    // The eight filter boxes from the shown filter and enable state, when either changed.
    void UpdateFMSPane();
    void UpdateTMSPane();
    // Checks the button of a show command and posts the command to the main window.
    void ChangeShowState(int commandId);
    // The swatches in the current theme's compare colours. The argument has no effect.
    void SetTextBinLists(bool);

    // For tests and the layout: the controls, in table order.
    wxCheckBox* FilterBox(size_t index) const { return m_filterBoxes[index]; }
    wxRadioButton* ShowButton(size_t index) const { return m_showButtons[index]; }
    wxStaticText* Swatch(size_t index) const { return m_swatches[index]; }
    wxStaticBitmap* LegendImage(size_t index) const { return m_legendImages[index]; }
    // The picture name of each legend image.
    static const char* LegendImageName(size_t index);

private:
    void CreateControls();
    wxPanel* CreateFolderPage();
    wxPanel* CreateTextBinaryPage();
    void OnFilterBoxClick(wxCommandEvent& event);
    void OnShowButtonSelected(wxCommandEvent& event);
    void OnPageChanged(wxAuiNotebookEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnDestroy(wxWindowDestroyEvent& event);
    void OnShow(wxShowEvent& event);
    int SelectedShowMode() const;

    zdxSidePaneFrame* m_frame;
    std::array<wxCheckBox*, 8> m_filterBoxes{};
    std::array<wxStaticBitmap*, 10> m_legendImages{};
    std::array<wxStaticText*, 10> m_legendTexts{};
    std::array<wxRadioButton*, 3> m_showButtons{};
    std::array<wxStaticText*, kSwatches> m_swatches{}; // text, marks, binary, top to bottom
    wxTimer m_updateTimer;
    zdLegend::FilterBoxCache m_cache;
};
