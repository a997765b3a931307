// The themed directory control: the toolkit's generic folder tree in the
// dockable-window background, with a themed tree and a themed filter choice
// inside, and the mounted volumes as its top-level entries.
#pragma once

#include "ORVThemes/ThemePropertyDirCtrl.h"
#include "ORVThemes/wx/DirCtrlNotification.h"
#include "ORVThemes/wx/ThemedWindowOf.h"
#include "platform/MountedVolumes.h"

#include <wx/dirctrl.h>

#include <memory>
#include <vector>

namespace orvThemes {

class orvDirCtrl : public ThemedWindowOf<wxGenericDirCtrl, ThemePropertyDirCtrl>
{
public:
    // The window is made afterwards with Create; the theme is applied at the next
    // theme change or when the owner calls ApplyTheme.
    orvDirCtrl();
    ~orvDirCtrl() override;

    // The toolkit's creation, with the filter choice made by CreateDirFilterListCtrl.
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY,
                const wxString& dir = wxASCII_STR(wxDirDialogDefaultFolderStr),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxDIRCTRL_DEFAULT_STYLE, const wxString& filter = wxEmptyString,
                int defaultFilter = 0, const wxString& name = wxASCII_STR(wxTreeCtrlNameStr));
    bool Destroy() override;

    wxDirFilterListCtrl* GetFilterListCtrl() const override { return filter_; }
    void SetFilter(const wxString& filter) override;
    // One top-level section per mounted volume.
    void SetupSections() override;
    void DoResize() override;

    void ApplyTheme() override { ApplyThemeLocal(); }
    // Only the control's own background: its tree and choice are themed controls
    // of their own.
    void ApplyThemeLocal();

    // Called when a volume is mounted or unmounted; does nothing here.
    virtual void MountUnmountNotification() {}
    DirCtrlNotification* CreateNotificationObject();
    void DeleteNotificationObject() { notification_.reset(); }
    DirCtrlNotification* GetNotificationObject() const { return notification_.get(); }

protected:
    wxTreeCtrl* CreateTreeCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                               const wxSize& size, long style) override;
    virtual wxDirFilterListCtrl* CreateDirFilterListCtrl(wxGenericDirCtrl* owner, int id,
                                                         const wxPoint& pos, const wxSize& size,
                                                         long style);
    // The volumes the sections come from, read afresh each time.
    virtual std::vector<zdPlatform::MountedVolume> MountedVolumes() const;

private:
    std::unique_ptr<DirCtrlNotification> notification_;
    wxDirFilterListCtrl* filter_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(orvDirCtrl);
};

} // namespace orvThemes
