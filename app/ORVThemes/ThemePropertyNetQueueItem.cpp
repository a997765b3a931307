/*
 * Copies the dockable-window background and font, so queue rows match default-context panels.
 */
#include "ORVThemes/ThemePropertyNetQueueItem.h"

namespace orvThemes {

void ThemePropertyNetQueueItem::LoadTheme(int)
{
    const WindowLayout& layout = GetWindowLayout();
    background_ = layout.dockableWindowBackground_.GetColor();
    font_ = layout.dockableWindowFont_;
}

} // namespace orvThemes
