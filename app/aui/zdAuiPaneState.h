// State bits and caption buttons the docking layer adds to the toolkit's pane
// record. The bits are ones the toolkit leaves unused, so they survive its own
// handling of the state word and the perspective string.
#pragma once

#include <wx/aui/framemanager.h>

namespace zdAui {

// The pane is parked on the auto-hide bar of its side instead of taking room in a dock.
constexpr unsigned int optionAutoHide = 0x40000;
// A dragged pane cannot be dropped while the pointer is over this pane.
constexpr unsigned int optionNoDrop = 0x20000000;

// The caption button answered by the handler registered for its id.
constexpr int buttonCustomId = 201;

inline bool IsAutoHide(const wxAuiPaneInfo& pane)
{
    return (pane.state & optionAutoHide) != 0;
}

inline wxAuiPaneInfo& AutoHide(wxAuiPaneInfo& pane, bool on = true)
{
    return pane.SetFlag(optionAutoHide, on);
}

inline bool IsNoDrop(const wxAuiPaneInfo& pane)
{
    return (pane.state & optionNoDrop) != 0;
}

inline wxAuiPaneInfo& NoDrop(wxAuiPaneInfo& pane, bool on = true)
{
    return pane.SetFlag(optionNoDrop, on);
}

} // namespace zdAui
