// The application's theme manager window: the library's window with the hooks
// answered by the application (theme folders, the "SelectedTheme" setting, the
// re-theming of every themed window) and a second page, "Compare", that edits the
// compare section: fonts and colours of the text, binary and folder compare views.
//
// The theme menu belongs to the main window: it hands in its rebuild with
// SetThemeMenuRebuild; until then adding or deleting a theme rebuilds no menu. It
// hands in how it re-themes itself with SetThemeApply; until then only the themed
// windows are re-themed.
#pragma once

#include "ORVThemes/wx/manager/xeManageThemesFrame.h"

#include <functional>

namespace orvThemes {

class xeManageThemesFrameZDX : public xeManageThemesFrame
{
public:
    // The compare style shown last, kept for the next window of the run.
    static int lastStyle;

    xeManageThemesFrameZDX();
    ~xeManageThemesFrameZDX() override = default;

    void ThemeData2Ctrls() override;
    bool Create(wxWindow* parent, CATEGORY category, int id, const wxString& title,
                const wxPoint& pos, const wxSize& size, long style) override;

    void ApplyNewTheme() override;
    void AddThemesToMenuBar() override;
    wxString GetDefaultThemeDir() override;
    wxString GetCustomThemeDir() override;
    void cfgSetSelectedTheme(const wxString& name) override;
    wxRect cfgGetThemeManagerDialogPosition() override;
    void cfgSetThemeManagerDialogPosition(const wxRect& rect) override;

    void SetThemeMenuRebuild(std::function<void()> rebuild) { menuRebuild_ = std::move(rebuild); }
    void SetThemeApply(std::function<void()> apply) { themeApply_ = std::move(apply); }

    wxChoice* GetStyleChoice() const { return styleChoice_; }
    wxScrolledWindow* GetCompareScroller() const { return compareScroller_; }

private:
    void CreateComparePage();
    void ThemeData2CtrlsCompare();
    void OnChangeCompareStyle(wxCommandEvent& event);

    wxChoice* styleChoice_ = nullptr;
    wxScrolledWindow* compareScroller_ = nullptr;
    wxBoxSizer* scrollerSizer_ = nullptr;
    std::function<void()> menuRebuild_;
    std::function<void()> themeApply_;
};

} // namespace orvThemes
