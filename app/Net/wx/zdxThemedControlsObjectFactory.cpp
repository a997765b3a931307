/*
 * Answers each creation request of the remote windows with the themed class derived from the
 * requested control, so callers work with the plain base types. The queue is also handed this
 * factory, which is how the controls it asks for can come out themed as well. The objects are
 * plain new allocations: as wxWidgets child windows they are deleted by their parent, not by the
 * factory.
 */
#include "Net/wx/zdxThemedControlsObjectFactory.h"

#include "Net/wx/orvNetQueueControl.h"
#include "Net/wx/orvNetQueueItem.h"
#include "Net/wx/orvNetTreeControl.h"
#include "ORVThemes/wx/orvBitmapButton.h"
#include "ORVThemes/wx/orvButton.h"
#include "ORVThemes/wx/orvGauge.h"
#include "ORVThemes/wx/orvStaticText.h"

orv::NetTreeControl* zdxThemedControlsObjectFactory::CreateNetTreeControl(orv::NetManager* manager,
                                                                          wxWindow* parent, int id,
                                                                          const wxPoint& pos,
                                                                          const wxSize& size,
                                                                          long style)
{
    // The leading 0 is the theme context; the remaining arguments pass through unchanged,
    // including the caller's style.
    return new orvThemes::orvNetTreeControl(0, manager, parent, id, pos, size, style);
}

orv::NetQueueControl* zdxThemedControlsObjectFactory::CreateNetQueueControl(
    orv::NetManager* manager, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size)
{
    // Passing this gives the queue the same factory for its rows and their widgets; another
    // factory here would let the rows differ in look from the queue. The style is fixed because
    // the interface has no style parameter: scroll bars both ways and no border.
    return new orvThemes::orvNetQueueControl(0, this, manager, parent, id, pos, size,
                                             wxVSCROLL | wxHSCROLL | wxBORDER_NONE);
}

wxStaticText* zdxThemedControlsObjectFactory::CreateStaticText(wxWindow* parent, int id,
                                                               const wxString& label,
                                                               const wxPoint& pos,
                                                               const wxSize& size, long style)
{
    return new orvThemes::orvStaticText(0, parent, id, label, pos, size, style);
}

wxGauge* zdxThemedControlsObjectFactory::CreateGauge(wxWindow* parent, int id, int range,
                                                     const wxPoint& pos, const wxSize& size,
                                                     long style)
{
    return new orvThemes::orvGauge(0, parent, id, range, pos, size, style);
}

wxBitmapButton* zdxThemedControlsObjectFactory::CreateBitmapButton(wxWindow* parent, int id,
                                                                   const wxBitmap& bitmap,
                                                                   const wxPoint& pos,
                                                                   const wxSize& size)
{
    // The interface offers no style here either, so wxBU_AUTODRAW is set for every bitmap button.
    return new orvThemes::orvBitmapButton(0, parent, id, wxPoint(0, 0), bitmap, pos, size,
                                          wxBU_AUTODRAW);
}

wxButton* zdxThemedControlsObjectFactory::CreateButton(wxWindow* parent, int id,
                                                       const wxString& label, const wxPoint& pos,
                                                       const wxSize& size, long style)
{
    return new orvThemes::orvButton(0, parent, id, label, pos, size, style);
}

// A row gets the queue instead of a general parent window, so the queue must exist before its rows
// are made.
orv::NetQueueItem* zdxThemedControlsObjectFactory::CreateNetQueueItem(orv::NetQueueControl* queue,
                                                                      int id, const wxPoint& pos,
                                                                      const wxSize& size,
                                                                      long style)
{
    return new orvThemes::orvNetQueueItem(0, queue, id, pos, size, style);
}
