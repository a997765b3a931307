// The event types of the remote-files library, each a fresh number from the toolkit's
// counter, made once while the program loads. Every one carries an orvCommandEvent
// whose client object is the payload; the handler that finally takes the event
// deletes it. The ids are in NetEventIds.h.
#pragma once

#include "common/orvCommandEvent.h"

// Account list replaced or one setting changed; payload orv::AccountEventData.
wxDECLARE_EVENT(orvEVT_NET_ACCOUNT_EVENT, orvCommandEvent);
// Answer or progress of a remote request; payload orv::NetEventData.
wxDECLARE_EVENT(orvEVT_NET_PROTOCOL_EVENT, orvCommandEvent);
// One protocol log line; payload orv::LoggingEventData.
wxDECLARE_EVENT(orvEVT_NET_LOGGING_EVENT, orvCommandEvent);
// Made and never posted.
wxDECLARE_EVENT(orvEVT_NET_CANCEL, orvCommandEvent);
// An item of the remote tree was deleted or edited.
wxDECLARE_EVENT(orvEVT_TREE, orvCommandEvent);
// A worker waits for a password or passphrase; its request is the client data.
wxDECLARE_EVENT(orvEVT_NET_PASSWORD_EVENT, orvCommandEvent);
// A menu item the host added to the remote tree's menu; the id is the item's.
wxDECLARE_EVENT(orvEVT_NET_TREE_MENU_EVENT, orvCommandEvent);
