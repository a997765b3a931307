// Makes the remote tree, the transfer queue, its rows and the plain widgets inside
// them. The manager never constructs these itself, so a host that wants them themed
// hands the manager a subclass that returns themed versions of the same classes.
// Each operation returns a new child of the given parent, which owns it from then on.
#pragma once

#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxBitmapButton;
class wxButton;
class wxGauge;
class wxStaticText;
class wxWindow;

namespace orv {

class NetManager;
class NetQueueControl;
class NetQueueItem;
class NetTreeControl;

class ControlsObjectFactory
{
public:
    virtual ~ControlsObjectFactory() = default;

    virtual NetTreeControl* CreateNetTreeControl(NetManager* manager, wxWindow* parent, int id,
                                                 const wxPoint& pos, const wxSize& size,
                                                 long style);
    // The plain queue ignores pos and size: 500 x 300, both scroll bars, sunken.
    virtual NetQueueControl* CreateNetQueueControl(NetManager* manager, wxWindow* parent, int id,
                                                   const wxPoint& pos, const wxSize& size);
    virtual wxStaticText* CreateStaticText(wxWindow* parent, int id, const wxString& label,
                                           const wxPoint& pos, const wxSize& size, long style);
    virtual wxGauge* CreateGauge(wxWindow* parent, int id, int range, const wxPoint& pos,
                                 const wxSize& size, long style);
    // Always the automatically drawn bitmap-button style.
    virtual wxBitmapButton* CreateBitmapButton(wxWindow* parent, int id, const wxBitmap& bitmap,
                                               const wxPoint& pos, const wxSize& size);
    virtual wxButton* CreateButton(wxWindow* parent, int id, const wxString& label,
                                   const wxPoint& pos, const wxSize& size, long style);
    virtual NetQueueItem* CreateNetQueueItem(NetQueueControl* queue, int id, const wxPoint& pos,
                                             const wxSize& size, long style);
};

} // namespace orv
