/*
 * Looks a switch up among the store's own fields first and then in the settings file's text, where
 * only the word true, in any letter case, reads as true.
 */
#include "comparewindow/model/SettingFlag.h"

#include "Config/zdConfig.h"

#include <cstring>

bool SettingFlag(const char* key, bool fallback)
{
    const zdConfig* settings = zdConfig::Instance();
    if (!settings)
        return fallback;
    for (const zdSettingRow& row : settings->Settings()) {
        if (std::strcmp(row.group, "Settings") != 0 || std::strcmp(row.key, key) != 0)
            continue;
        if (bool* const* field = std::get_if<bool*>(&row.member))
            return **field;
    }
    return settings->GetString("Settings", key, fallback ? "true" : "false", false)
        .IsSameAs("true", false);
}
