// A true/false value of the settings store's "Settings" group, as the compare window
// reads its switches: the store's own field, so a change made in this run counts
// before it is written out; the file's value for a key the store has no field for;
// the fallback without a store or for a missing key.
#pragma once

bool SettingFlag(const char* key, bool fallback);
