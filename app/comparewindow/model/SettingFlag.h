// A true/false value of the settings store's "Settings" group, as the compare window
// reads its switches; the fallback without a store or for a missing key.
#pragma once

bool SettingFlag(const char* key, bool fallback);
