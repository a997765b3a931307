#include "ORVThemes/wx/orvDirCtrl.h"

#include "ORVThemes/ControlGeometry.h"
#include "ORVThemes/wx/ToolkitConversions.h"
#include "ORVThemes/wx/VolumeDrives.h"
#include "ORVThemes/wx/orvDirFilterListCtrl.h"
#include "ORVThemes/wx/orvTreeCtrl.h"

namespace orvThemes {

wxIMPLEMENT_DYNAMIC_CLASS(orvDirCtrl, wxGenericDirCtrl);

orvDirCtrl::orvDirCtrl()
{
    notification_.reset(CreateNotificationObject());
}

orvDirCtrl::~orvDirCtrl() = default;

bool orvDirCtrl::Create(wxWindow* parent, wxWindowID id, const wxString& dir, const wxPoint& pos,
                        const wxSize& size, long style, const wxString& filter, int defaultFilter,
                        const wxString& name)
{
    // The toolkit would make a plain filter choice; without the style it makes
    // none, and the hook makes the themed one.
    const bool showFilters = (style & wxDIRCTRL_SHOW_FILTERS) && !filter.empty();
    if (!wxGenericDirCtrl::Create(parent, id, dir, pos, size, style & ~wxDIRCTRL_SHOW_FILTERS,
                                  filter, defaultFilter, name))
        return false;
    if (showFilters) {
        filter_ =
            CreateDirFilterListCtrl(this, wxID_FILTERLISTCTRL, wxDefaultPosition, wxDefaultSize, 0);
        filter_->FillFilterList(filter, defaultFilter);
        DoResize();
    }
    return true;
}

bool orvDirCtrl::Destroy()
{
    DeleteNotificationObject();
    return ThemedWindowOf::Destroy();
}

void orvDirCtrl::SetFilter(const wxString& filter)
{
    wxGenericDirCtrl::SetFilter(filter);
    if (filter_)
        filter_->FillFilterList(filter, 0);
}

void orvDirCtrl::SetupSections()
{
    wxArrayString paths, names;
    wxArrayInt icons;
    AppendDrives(MountedVolumes(), paths, names, icons);
    for (size_t i = 0; i < paths.size(); ++i)
        AddSection(paths[i], names[i], icons[i]);
}

void orvDirCtrl::DoResize()
{
    wxTreeCtrl* tree = GetTreeCtrl();
    if (!filter_ || !tree) {
        wxGenericDirCtrl::DoResize();
        return;
    }
    const wxSize client = GetClientSize();
    const DirCtrlRects rects = DirCtrlLayout(client.x, client.y, filter_->GetBestSize().y);
    tree->SetSize(rects.tree.x, rects.tree.y, rects.tree.width, rects.tree.height);
    filter_->SetSize(rects.filter.x, rects.filter.y, rects.filter.width, rects.filter.height);
}

void orvDirCtrl::ApplyThemeLocal()
{
    SetBackgroundColour(wxCol(property_.background_));
}

DirCtrlNotification* orvDirCtrl::CreateNotificationObject()
{
    return new DirCtrlNotification(*this);
}

wxTreeCtrl* orvDirCtrl::CreateTreeCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                       const wxSize& size, long style)
{
    return new orvTreeCtrl(0, parent, id, pos, size, style);
}

wxDirFilterListCtrl* orvDirCtrl::CreateDirFilterListCtrl(wxGenericDirCtrl* owner, int id,
                                                         const wxPoint& pos, const wxSize& size,
                                                         long style)
{
    return new orvDirFilterListCtrl(owner, id, pos, size, style);
}

std::vector<zdPlatform::MountedVolume> orvDirCtrl::MountedVolumes() const
{
    return zdPlatform::ReadMountedVolumes();
}

} // namespace orvThemes
