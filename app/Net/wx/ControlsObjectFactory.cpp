#include "Net/wx/ControlsObjectFactory.h"

#include "Net/wx/NetQueueControl.h"
#include "Net/wx/NetQueueItem.h"
#include "Net/wx/NetTreeControl.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/stattext.h>

namespace orv {

NetTreeControl* ControlsObjectFactory::CreateNetTreeControl(NetManager* manager, wxWindow* parent,
                                                            int id, const wxPoint& pos,
                                                            const wxSize& size, long style)
{
    return new NetTreeControl(manager, parent, id, pos, size, style);
}

NetQueueControl* ControlsObjectFactory::CreateNetQueueControl(NetManager* manager, wxWindow* parent,
                                                              int id, const wxPoint&, const wxSize&)
{
    return new NetQueueControl(this, manager, parent, id, wxDefaultPosition, wxSize(500, 300),
                               wxVSCROLL | wxHSCROLL | wxBORDER_SUNKEN);
}

wxStaticText* ControlsObjectFactory::CreateStaticText(wxWindow* parent, int id,
                                                      const wxString& label, const wxPoint& pos,
                                                      const wxSize& size, long style)
{
    return new wxStaticText(parent, id, label, pos, size, style);
}

wxGauge* ControlsObjectFactory::CreateGauge(wxWindow* parent, int id, int range, const wxPoint& pos,
                                            const wxSize& size, long style)
{
    return new wxGauge(parent, id, range, pos, size, style);
}

wxBitmapButton* ControlsObjectFactory::CreateBitmapButton(wxWindow* parent, int id,
                                                          const wxBitmap& bitmap,
                                                          const wxPoint& pos, const wxSize& size)
{
    return new wxBitmapButton(parent, id, bitmap, pos, size, wxBU_AUTODRAW);
}

wxButton* ControlsObjectFactory::CreateButton(wxWindow* parent, int id, const wxString& label,
                                              const wxPoint& pos, const wxSize& size, long style)
{
    return new wxButton(parent, id, label, pos, size, style);
}

NetQueueItem* ControlsObjectFactory::CreateNetQueueItem(NetQueueControl* queue, int id,
                                                        const wxPoint& pos, const wxSize& size,
                                                        long style)
{
    return new NetQueueItem(queue, id, pos, size, style);
}

} // namespace orv
