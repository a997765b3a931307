// Start-up loads every built-in theme into the theme library, each into the saved
// theme and the shipped copy; this must stay well under 20 ms.
#include "ORVThemes/ThemeLibrary.h"

#include <benchmark/benchmark.h>

namespace {

void LoadBuiltInThemes(benchmark::State& state, orvThemes::Theme::MODE mode)
{
    for (auto _ : state) {
        orvThemes::ThemeLibrary::Init(mode);
        const bool ok =
            orvThemes::ThemeLibrary::Get().LoadDefaultThemes(orvThemes::ThemeLibrary::MIDNIGHT);
        benchmark::DoNotOptimize(ok);
        orvThemes::ThemeLibrary::Done();
        if (!ok)
            state.SkipWithError("a built-in theme did not parse");
    }
}

// All ten, as the editor's mode loads them.
void BM_LoadAllTenBuiltInThemes(benchmark::State& state)
{
    LoadBuiltInThemes(state, orvThemes::Theme::MODE_EDITOR);
}
BENCHMARK(BM_LoadAllTenBuiltInThemes)->Unit(benchmark::kMillisecond);

// The nine of this application's start-up.
void BM_LoadStartUpThemes(benchmark::State& state)
{
    LoadBuiltInThemes(state, orvThemes::Theme::MODE_COMPARE);
}
BENCHMARK(BM_LoadStartUpThemes)->Unit(benchmark::kMillisecond);

} // namespace
