// One row of the transfer list: file, progress and status texts, a progress gauge
// and a cancel button, in the dockable-window background; the texts and the
// gauge take the theme's dockable-window font.
#pragma once

#include "ORVThemes/ThemePropertyNetQueueItem.h"
#include "ORVThemes/wx/ThemedWindowOf.h"

#include <wx/bmpbuttn.h>
#include <wx/gauge.h>
#include <wx/panel.h>
#include <wx/stattext.h>

namespace orvThemes {

class orvNetQueueItem : public ThemedWindowOf<wxPanel, ThemePropertyNetQueueItem>
{
public:
    // The cancel button's id.
    static constexpr int ID_CANCEL_TRANSFER = 5101;

    orvNetQueueItem(int context, wxWindow* list, int id = wxID_ANY,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    long style = wxTAB_TRAVERSAL);

    wxStaticText* GetFileText() const { return file_; }
    wxStaticText* GetProgressText() const { return progress_; }
    wxStaticText* GetStatusText() const { return status_; }
    wxGauge* GetGauge() const { return gauge_; }
    wxBitmapButton* GetCancelButton() const { return cancel_; }

    void ApplyTheme() override { ApplyThemeLocal(); }
    void ApplyThemeLocal();

private:
    wxStaticText* file_ = nullptr;
    wxStaticText* progress_ = nullptr;
    wxStaticText* status_ = nullptr;
    wxGauge* gauge_ = nullptr;
    wxBitmapButton* cancel_ = nullptr;
};

} // namespace orvThemes
