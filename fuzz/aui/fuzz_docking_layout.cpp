// The docking layout is saved in the settings file, which the user may edit. Input: a
// layout text, its entries split at "|" as the loader splits them. Every entry loads
// without a crash; a pane's entry saved again loads back to the same pane, and a dock
// entry saved again gives the same dock. Splitting at a separator gives back the text
// around it.
#include "aui/zdAuiPerspective.h"
#include "driver/FuzzInput.h"

#include <wx/log.h>

namespace {

bool SamePane(const wxAuiPaneInfo& a, const wxAuiPaneInfo& b)
{
    return a.name == b.name && a.caption == b.caption && a.state == b.state &&
           a.dock_direction == b.dock_direction && a.dock_layer == b.dock_layer &&
           a.dock_row == b.dock_row && a.dock_pos == b.dock_pos &&
           a.dock_proportion == b.dock_proportion && a.best_size == b.best_size &&
           a.min_size == b.min_size && a.max_size == b.max_size &&
           a.floating_pos == b.floating_pos && a.floating_size == b.floating_size;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    wxLogNull quiet;
    FuzzInput input(data, size);
    wxString rest = TextOf(input.Rest());
    int entries = 0;
    while (!rest.empty() && entries++ < 64) {
        const wxString before = rest;
        const wxString entry = zdAui::TakeEscapedToken(rest, '|');
        FUZZ_CHECK(before == entry + (before.length() > entry.length() ? "|" + rest : wxString()));
        if (zdAui::IsDockEntry(entry)) {
            const wxAuiDockInfo dock = zdAui::LoadDockEntry(entry);
            const wxAuiDockInfo again = zdAui::LoadDockEntry(zdAui::SaveDockEntry(dock));
            FUZZ_CHECK(again.dock_direction == dock.dock_direction &&
                       again.dock_layer == dock.dock_layer && again.dock_row == dock.dock_row &&
                       again.size == dock.size);
            continue;
        }
        wxAuiPaneInfo pane;
        wxSize autoHide(-1, -1);
        zdAui::LoadPaneEntry(entry, pane, autoHide);
        wxAuiPaneInfo again;
        wxSize autoHideAgain;
        zdAui::LoadPaneEntry(zdAui::SavePaneEntry(pane, autoHide), again, autoHideAgain);
        FUZZ_CHECK(SamePane(again, pane));
        FUZZ_CHECK(autoHideAgain == autoHide);
    }
    return 0;
}
