// One transfer row in the dockable-window background; its texts and gauge take the
// theme's dockable-window font.
#pragma once

#include "Net/wx/NetQueueItem.h"
#include "ORVThemes/ThemePropertyNetQueueItem.h"
#include "ORVThemes/wx/ThemedWindowOf.h"

namespace orvThemes {

class orvNetQueueItem : public ThemedWindowOf<orv::NetQueueItem, ThemePropertyNetQueueItem>
{
public:
    orvNetQueueItem() = default;
    orvNetQueueItem(int context, orv::NetQueueControl* queue, int id, const wxPoint& pos,
                    const wxSize& size, long style);

    void ApplyTheme() override { ApplyThemeLocal(); }
    void ApplyThemeLocal();

private:
    wxDECLARE_DYNAMIC_CLASS(orvNetQueueItem);
};

} // namespace orvThemes
