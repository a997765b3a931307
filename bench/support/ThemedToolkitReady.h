// The toolkit started once with the built-in themes loaded (Midnight in force), for the
// benchmarks of themed windows; false without a display.
#pragma once

#include "ORVThemes/ThemeLibrary.h"
#include "support/ToolkitReady.h"

inline bool ThemedToolkitReady(const char* program, const std::function<void()>& more = nullptr)
{
    return ToolkitReady(program, [&] {
        orvThemes::ThemeLibrary::Init(orvThemes::Theme::MODE_COMPARE);
        orvThemes::ThemeLibrary::Get().LoadDefaultThemes(orvThemes::ThemeLibrary::MIDNIGHT);
        if (more)
            more();
    });
}
