// The program's factory of the remote windows' controls: themed versions of the
// library's tree, queue and rows and of the widgets inside them, so that they follow
// the current theme. Each themed control is made in theme context 0.
#pragma once

#include "Net/wx/ControlsObjectFactory.h"

class zdxThemedControlsObjectFactory : public orv::ControlsObjectFactory
{
public:
    orv::NetTreeControl* CreateNetTreeControl(orv::NetManager* manager, wxWindow* parent, int id,
                                              const wxPoint& pos, const wxSize& size,
                                              long style) override;
    orv::NetQueueControl* CreateNetQueueControl(orv::NetManager* manager, wxWindow* parent, int id,
                                                const wxPoint& pos, const wxSize& size) override;
    wxStaticText* CreateStaticText(wxWindow* parent, int id, const wxString& label,
                                   const wxPoint& pos, const wxSize& size, long style) override;
    wxGauge* CreateGauge(wxWindow* parent, int id, int range, const wxPoint& pos,
                         const wxSize& size, long style) override;
    wxBitmapButton* CreateBitmapButton(wxWindow* parent, int id, const wxBitmap& bitmap,
                                       const wxPoint& pos, const wxSize& size) override;
    wxButton* CreateButton(wxWindow* parent, int id, const wxString& label, const wxPoint& pos,
                           const wxSize& size, long style) override;
    orv::NetQueueItem* CreateNetQueueItem(orv::NetQueueControl* queue, int id, const wxPoint& pos,
                                          const wxSize& size, long style) override;
};
