/*
 * Stateless mappings between compare modes, show modes, radio buttons and command ids; unknown
 * modes and ids give kNoPage or -1.
 */
#include "sidepanes/model/LegendPages.h"

namespace zdLegend {
namespace {

constexpr int kFirstShowCommand = 30032;

} // namespace

int PageForMode(int mode)
{
    switch (mode) {
    case 1:
    case 2:
    case 7:
        return kFolderPage;
    case 3:
    case 4:
    case 5:
    case 6:
        return kTextBinaryPage;
    default:
        return kNoPage;
    }
}

ShowModeButtons ButtonsForShowMode(int showMode)
{
    ShowModeButtons buttons;
    // A showMode of -1 leaves the buttons unchecked and disabled.
    if (showMode >= 0 && showMode <= 2)
        buttons.checked[showMode] = true;
    buttons.enabled = showMode >= 0;
    return buttons;
}

int ShowModeCommand(int button)
{
    // Button 2 gives 30034; the argument is not range-checked.
    return kFirstShowCommand + button;
}

int ButtonOfCommand(int commandId)
{
    const int button = commandId - kFirstShowCommand;
    return button >= 0 && button <= 2 ? button : -1;
}

} // namespace zdLegend
