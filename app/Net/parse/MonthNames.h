// The three-letter month names servers write in listings (English, French, German,
// Swedish; UTF-8), January first.
#pragma once

#include <string_view>

namespace orv {

extern const char* const Month[12];
extern const char* const MonthFrench[12];
extern const char* const MonthGerman[12];
extern const char* const MonthSwedish[12];

// The month (1-12) that text names in any of the tables, ignoring ASCII case only;
// 0 when it names none.
int MonthOf(std::string_view text);

} // namespace orv
