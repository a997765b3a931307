#include "Config/SettingsLimits.h"

const std::vector<zdSettingLimit>& SettingLimits()
{
    // Outside its key sets every command would lose its shortcut keys.
    static const std::vector<zdSettingLimit> limits = {
        {"Settings", "KeyMapMode", -1, 4, "a key set from 0 to 4, or -1 for none chosen yet"},
    };
    return limits;
}
