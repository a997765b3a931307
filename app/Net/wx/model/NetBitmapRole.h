// The roles of the host's 16 x 16 icons for the remote-files windows, by index. An
// empty icon gives way to the library's own.
#pragma once

namespace orv {

enum NetBitmapRole : int
{
    NetBitmapHome = 0,
    NetBitmapParentFolder = 1,
    NetBitmapRefresh = 2,
    NetBitmapDownload = 3,
    NetBitmapUpload = 4, // also the Go buttons
    NetBitmapBrowseLocal = 5,
    NetBitmapLink = 9,
    NetBitmapLinkFolder = 10,
    NetBitmapLinkFile = 11,
    NetBitmapAccount = 12,
    NetBitmapError = 13,
    NetBitmapStatus = 14,
    NetBitmapCollapseFirst = 15,
    NetBitmapCollapseSecond = 16,
    NetBitmapCount = 18
};

} // namespace orv
