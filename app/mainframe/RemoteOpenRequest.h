// What the remote file dialog is asked to show when a compare window opens a remote
// file or folder for one of its sides: "Open First", "Open Second" and "Open Third",
// the side's button (all of the window's sides when the request comes from the window
// itself) enabled, files picked in text and binary modes and folders in folder modes.
// The pick comes back with the window's id and the side as caller data.
#pragma once

#include "Net/manager/NetShowFileDlgParams.h"

#include <cstdint>

// compareMode 1 to 7; side 1 to 3, or 0 with fromWindow; returnChoice: the dialog runs
// modally and the manager keeps the pick.
orv::NET_SHOW_FILEDLG_PARAMS RemoteOpenRequest(std::uint64_t windowId, unsigned char side,
                                               int compareMode, bool fromWindow, bool returnChoice);
