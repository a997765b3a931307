// Settings whose stored number the program cannot work with outside a range: a value
// outside it is not used (the default serves) and the user is told at start. Other
// settings read any number by their own fixed rules.
#pragma once

#include <vector>

struct zdSettingLimit
{
    const char* group;
    const char* key;
    int lowest;
    int highest;
    // What the values mean, for the user: "-1 to 4, the key sets".
    const char* meaning;
};

const std::vector<zdSettingLimit>& SettingLimits();
