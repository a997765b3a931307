#include "Net/wx/NetBrowserStart.h"

#include "Net/wx/NetBrowserDialog.h"
#include "Net/wx/model/NetBitmapRole.h"

#include <wx/artprov.h>

namespace orv {

namespace {

wxBitmap RoleImage(int role)
{
    static const struct
    {
        int role;
        wxArtID art;
    } kArt[] = {{NetBitmapHome, wxART_GO_HOME},
                {NetBitmapParentFolder, wxART_GO_DIR_UP},
                {NetBitmapRefresh, wxART_REFRESH},
                {NetBitmapDownload, wxART_GO_BACK},
                {NetBitmapUpload, wxART_GO_FORWARD},
                {NetBitmapBrowseLocal, wxART_FOLDER_OPEN},
                {NetBitmapCollapseFirst, wxART_GOTO_FIRST},
                {NetBitmapCollapseSecond, wxART_GOTO_LAST}};
    for (const auto& one : kArt)
        if (one.role == role)
            return wxArtProvider::GetBitmap(one.art, wxART_BUTTON, wxSize(16, 16));
    return wxBitmap();
}

} // namespace

void StartNetBrowser(NetBrowserDialog& browser, const NET_MANAGER_PARAMS& options)
{
    static const struct
    {
        int id;
        int role;
        bool alternate;
    } kImages[] = {{10079, NetBitmapParentFolder, false}, {10080, NetBitmapRefresh, false},
                   {10082, NetBitmapBrowseLocal, false},  {10088, NetBitmapDownload, false},
                   {10089, NetBitmapUpload, false},       {10091, NetBitmapHome, false},
                   {10092, NetBitmapParentFolder, false}, {10093, NetBitmapRefresh, false},
                   {10095, NetBitmapUpload, false},       {10100, NetBitmapCollapseFirst, false},
                   {10100, NetBitmapCollapseSecond, true}};
    for (const auto& one : kImages)
        browser.SetBitmap(one.id, RoleImage(one.role), one.alternate);
    browser.SetRemoteSortType(options.browserRemoteSortType);
    browser.UpdateRemoteFileList();
    browser.SetCurrentAccountId(options.browserLastAccount);
    browser.SetHideRemoteDirectories(options.browserHideRemoteDirectories);
    browser.UpdateRemoteFileList();
    browser.ShowLocalTree(!options.browserCollapseTree);
}

} // namespace orv
