// The windows of the remote files as the manager reaches them: the library's dialogs
// and controls live in the window layer, the manager only in the base one. The
// window layer implements this (NetManagerWindows); each window is made on first use
// and kept, so a later request shows the same object with the state it had.
//
// User-interface thread only. The manager calls these under its lock.
#pragma once

#include "Net/manager/NetShowFileDlgParams.h"

#include <wx/string.h>

class wxMenu;
class wxWindow;

namespace orv {

struct FileItem;
class NetEventData;
class NetQueueControl;
class NetTreeControl;

// Called by the tree to add the host's items to the context menu of item.
using NetTreeMenuCallback = void (*)(const FileItem& item, wxMenu* menu, void* data);

class NetWindows
{
public:
    virtual ~NetWindows() = default;

    // parent may be null: the start-up parameters' parent window. False only when
    // there is no account list. Modal: shown, then destroyed; else shown and kept.
    virtual bool ShowNetAccountManager(wxWindow* parent, const wxString& accountId, bool modal) = 0;
    virtual bool ShowNetOpenDialog(wxWindow* parent, const NET_SHOW_FILEDLG_PARAMS& params) = 0;
    // The address a modal open (option 0x08) picked last; empty when nothing was picked.
    virtual wxString ModalOpenPick() const = 0;
    // The account that address was picked through; empty when nothing was picked.
    virtual wxString ModalOpenPickAccount() const = 0;
    // The four strings mean what the file dialog's save-as parameters say.
    virtual bool ShowNetSaveAsDialog(wxWindow* parent, const wxString& s1, const wxString& s2,
                                     const wxString& s3, const wxString& s4,
                                     const NET_SHOW_FILEDLG_PARAMS& params) = 0;
    // The strings and the flag do not change the dialog.
    virtual bool ShowNetBrowserDialog(wxWindow* parent, const wxString& s1, const wxString& s2,
                                      bool flag) = 0;
    virtual bool ShowNetRemoteQueueDialog(wxWindow* parent) = 0;
    // One tree for the manager; parent counts on the first call only, flags and the
    // callback on every call.
    virtual NetTreeControl* GetNetTreeControl(wxWindow* parent, unsigned flags,
                                              NetTreeMenuCallback callback, void* data) = 0;
    // One queue, shared by the host's transfer pane and the transfer window.
    virtual NetQueueControl* GetNetQueueControl(wxWindow* parent) = 0;

    // The file dialog's options go back into the start-up parameters; it is forgotten,
    // not destroyed.
    virtual void FileDialogDestroyed() = 0;
    // Hides the transfer window, when there is one.
    virtual void CloseProgressDialog() = 0;
    // Without a file dialog nothing happens.
    virtual void SetPathOpenContainingFolder(const wxString& accountId,
                                             const wxString& remoteFolder) = 0;
    // Progress (13016, 13022, 13023) of the manager's own request, or of another
    // requester, which the windows hand to the queue when it is the tree's. An existing
    // transfer window is shown when showWindow is set.
    virtual void TransferProgress(int id, const NetEventData& progress, bool managerRequest,
                                  bool showWindow)
    {
    }
    // At shutdown: the dialogs are unsubscribed and destroyed. The tree and the queue
    // belong to host windows and stay.
    virtual void DestroyDialogs() = 0;
};

} // namespace orv
