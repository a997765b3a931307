// The requests that the address bars, Go buttons and the folder window queue on their
// main panel: one event type, the request named by the id, the details in the client
// object (AddressBarPathEvent for a path or close request, ClientDataEx otherwise).
// The handler that takes a client object deletes it; a queued request dropped unhandled
// frees its own (orv::QueueCommandEvent).
#pragma once

#include "common/orvCommandEvent.h"
#include "newsessions/model/PathObject.h"

#include <wx/clntdata.h>

wxDECLARE_EVENT(ADDRESSBAR_EVENT, orvCommandEvent);

enum
{
    ID_ABEVT_VALIDATE_PATH = 11000,
    ID_ABEVT_SET_PATH = 11001,
    ID_ABEVT_ENTER_PATH = 11002,
    ID_ABEVT_CHANGE_FOCUS = 11003,
    ID_ABEVT_OPEN = 11004,
    ID_ABEVT_CLOSE = 11005,
    ID_ABEVT_DIR_UP = 11006,
    ID_ABEVT_FTP_OPEN = 11007,
    ID_ABEVT_ENCODING = 11008,
    ID_ABEVT_START_COMPARE = 11009,
    ID_ABEVT_TOGGLE_VIEW = 11010
};

// The path of a path or close request and the number (1 to 3) of the bar that sent it.
class AddressBarPathEvent : public wxClientData
{
public:
    AddressBarPathEvent(const PathObject& path, int number)
        : m_pathObject(path), m_addressBarNumber(number)
    {
    }

    PathObject m_pathObject;
    int m_addressBarNumber = 0;
};

// Queues the request id with its client object (may be null) on target.
void QueueAddressBarEvent(wxEvtHandler* target, int id, wxClientData* object);
