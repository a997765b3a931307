#include "comparewindow/model/SettingFlag.h"

#include "Config/zdConfig.h"

bool SettingFlag(const char* key, bool fallback)
{
    const zdConfig* settings = zdConfig::Instance();
    if (!settings)
        return fallback;
    return settings->GetString("Settings", key, fallback ? "true" : "false", false)
        .IsSameAs("true", false);
}
