#include "Net/events/NetEvents.h"

wxDEFINE_EVENT(orvEVT_NET_ACCOUNT_EVENT, orvCommandEvent);
wxDEFINE_EVENT(orvEVT_NET_PROTOCOL_EVENT, orvCommandEvent);
wxDEFINE_EVENT(orvEVT_NET_LOGGING_EVENT, orvCommandEvent);
wxDEFINE_EVENT(orvEVT_NET_CANCEL, orvCommandEvent);
wxDEFINE_EVENT(orvEVT_TREE, orvCommandEvent);
wxDEFINE_EVENT(orvEVT_NET_PASSWORD_EVENT, orvCommandEvent);
wxDEFINE_EVENT(orvEVT_NET_TREE_MENU_EVENT, orvCommandEvent);
