#include "folderpane/DirTreeFrame.h"

#include "Config/NativePath.h"
#include "Config/zdConfig.h"
#include "appgui/BuiltInBitmaps.h"
#include "folderpane/model/FolderPaneListing.h"
#include "folderpane/model/FolderPaneTexts.h"
#include "folderpane/zdxDirAddressBar.h"
#include "folderpane/zdxFolderPaneHost.h"
#include "folderview/CZDTreeCtrlEx.h"
#include "folderview/model/FolderColumnList.h"
#include "menus/wx/CommandImages.h"

#include <wx/imaglist.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

namespace {

// The drop places of a folder side: its pane and its view.
constexpr int kPaneDrop = 2;
constexpr int kViewDrop = 7;
constexpr int kNewFilePicture = 30214;
constexpr int kListingImageSize = 11;

wxBitmap ListingImage(const wxBitmap& bitmap)
{
    if (!bitmap.IsOk())
        return wxBitmap(kListingImageSize, kListingImageSize);
    wxImage image = bitmap.ConvertToImage();
    return wxBitmap(image.Rescale(kListingImageSize, kListingImageSize, wxIMAGE_QUALITY_HIGH));
}

// The view's border: the outer edges only, so neighbouring panes keep their gap small.
int ViewBorderFlags(int side, int mode)
{
    switch (side) {
    case 1:
        return wxEXPAND | wxLEFT | wxTOP | wxBOTTOM;
    case 2:
        return mode == 2 ? wxEXPAND | wxTOP | wxBOTTOM : wxEXPAND | wxRIGHT | wxTOP | wxBOTTOM;
    default:
        return wxEXPAND | wxRIGHT | wxTOP | wxBOTTOM;
    }
}

} // namespace

DirTreeFrame::DirTreeFrame(zdxFolderPaneHost& host, int mode, zdxDirAddressBar* bar,
                           wxWindow* parent, int side)
    : orvThemes::orvPanel(0, parent, kId, wxDefaultPosition, wxDefaultSize,
                          wxBORDER_NONE | wxTAB_TRAVERSAL),
      m_host(host), m_side(side), m_bar(bar), m_mode(mode)
{
    SetSizer(new wxBoxSizer(wxVERTICAL));
    SetDropTarget(m_host.NewFolderDropTarget(
        m_side, kPaneDrop, [this](const wxString& path) { LoadDroppedFolder(path); }));
    Bind(wxEVT_SIZE, &DirTreeFrame::OnSize, this);
}

void DirTreeFrame::AttachView(CZDTreeCtrlEx* view, int mode)
{
    if (!view || m_side < 1 || m_side > 3)
        return;
    m_view = view;
    m_mode = mode;
    m_view->SetColumnAlignmentAsHeader(false);
    GetSizer()->Add(m_view, 1, ViewBorderFlags(m_side, m_mode), 2);
    m_view->SetHorzRowLine(false);
    m_view->SetDropTarget(m_host.NewFolderDropTarget(
        m_side, kViewDrop, [this](const wxString& path) { LoadDroppedFolder(path); }));
    // A listing has no comparison to sort or columns to choose: the titles do nothing.
    for (const auto& type : {wxEVT_LIST_COL_CLICK, wxEVT_LIST_COL_RIGHT_CLICK}) {
        m_view->Bind(type, [this](wxListEvent& event) {
            if (!ShowsListing())
                event.Skip();
        });
    }
    // The session destroys its views when it is remade for another mode.
    m_view->Bind(wxEVT_DESTROY, [this, view](wxWindowDestroyEvent& event) {
        if (event.GetEventObject() == view && m_view == view)
            m_view = nullptr;
        event.Skip();
    });
    Layout();
}

bool DirTreeFrame::ShowsListing() const
{
    if (!m_view)
        return false;
    const wxTreeItemId first = m_view->GetNext(m_view->GetRootItem());
    // The comparison's rows hold their records; the listing's hold none.
    return first.IsOk() && !m_view->RecordOf(first);
}

void DirTreeFrame::SetFolderName(const wxString& path, bool flag)
{
    if (path.empty())
        return;
    if (m_bar)
        m_bar->SetFolderName(path, flag);
    m_folder = path;
}

wxString DirTreeFrame::GetFolderName()
{
    if (m_bar)
        m_folder = m_bar->GetFolderName();
    return m_folder;
}

wxString DirTreeFrame::OpenFolderDialog(bool& cancelled, int side)
{
    if (!m_host.HasFolderSession() || !m_bar)
        return wxString();
    const wxString chosen = m_bar->OpenFolderDialog(cancelled, side);
    if (!chosen.empty())
        m_folder = chosen;
    return chosen;
}

void DirTreeFrame::LoadDroppedFolder(const wxString& path)
{
    if (!m_host.HasFolderSession() || !m_bar)
        return;
    m_bar->LoadDroppedFolder(path);
    m_folder = m_bar->GetFolderName();
    SetFocus();
}

void DirTreeFrame::CloseFolder(bool withBar)
{
    if (withBar && m_bar)
        m_bar->CloseFolder(true);
    if (m_view)
        m_view->DeleteChildrenItem();
}

void DirTreeFrame::ClearPane()
{
    if (!m_view)
        return;
    m_view->DeleteChildrenItem();
    m_view->Refresh();
}

void DirTreeFrame::SetUpFolderOnClick()
{
    if (m_host.HasFolderSession() && m_bar)
        m_bar->SetUpFolderOnClick();
}

void DirTreeFrame::LoadDirTree()
{
    if (!m_view)
        return;
    auto* images = new wxImageList(kListingImageSize, kListingImageSize, true);
    images->Add(ListingImage(GetBitmapFromName("root_folder")));
    images->Add(ListingImage(zdBmpProvider::GetBmp16(kNewFilePicture, kIconNormal)));
    m_view->AssignImageList(images);
    const int sizeAt = m_view->GetColPos(ZD_COL_SIZE);
    const int dateAt = m_view->GetColPos(ZD_COL_DATE);
    // The type goes where the session shows one: its Type column, else its Action column.
    const int typeAt = m_view->IsColOn(ZD_COL_TYPE) ? m_view->GetColPos(ZD_COL_TYPE)
                                                    : m_view->GetColPos(ZD_COL_ACTION);
    if (sizeAt >= 0)
        m_view->SetColumnAlignment(sizeAt, wxALIGN_RIGHT);
    m_view->DeleteChildrenItem();
    m_view->Refresh();
    m_listed = 0;

    const std::vector<FolderPaneRow> rows = ListFolderPane(NativeBytes(m_folder.ToStdWstring()));
    const wxArrayString textExtensions = zdConfig::Instance()->m_textFileExtensions;
    auto cell = [this](const wxTreeItemId& item, int at, const wxString& text) {
        if (at >= 0)
            m_view->SetItemText(item, at, text);
    };
    std::vector<wxTreeItemId> items;
    items.reserve(rows.size());
    m_view->Freeze();
    for (const FolderPaneRow& row : rows) {
        const wxTreeItemId parent =
            row.parent < 0 ? m_view->GetRootItem() : items[static_cast<size_t>(row.parent)];
        const wxTreeItemId item = m_view->AppendItem(parent, row.name, -1, row.folder ? 0 : 1);
        items.push_back(item);
        if (!row.loop)
            cell(item, sizeAt, FolderPaneSizeText(row.size));
        if (row.parent < 0)
            continue;
        ++m_listed;
        cell(item, dateAt, FolderPaneDateText(row));
        cell(item, typeAt,
             row.folder ? _("Directory") : FolderPaneFileType(row.name, textExtensions));
    }
    m_view->fillStripColor();
    m_view->ExpandAll(m_view->GetRootItem());
    // Before a comparison no fill has laid the columns out: they would stay without width.
    m_view->FMSSetColumnWidthForAll(m_view->GetClientSize().x);
    m_view->Thaw();
}

void DirTreeFrame::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (!m_view || !m_view->LaidOut())
        return;
    if (event.GetSize().x > 0)
        m_view->SetInitialSize(event.GetSize().x);
    m_view->FMSSetColumnWidthForAll(m_view->GetClientSize().x);
}
