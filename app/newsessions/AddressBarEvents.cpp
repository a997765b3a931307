/*
 * Defines the address bars' event type and queues their requests with it.
 */
#include "newsessions/AddressBarEvents.h"

wxDEFINE_EVENT(ADDRESSBAR_EVENT, orvCommandEvent);

void QueueAddressBarEvent(wxEvtHandler* target, int id, wxClientData* object)
{
    orv::QueueCommandEvent(target, ADDRESSBAR_EVENT, id, object);
}
