// Theme files are user files: any text must read without a crash, and a theme that
// read must survive its own save: what Dump writes reads back to the same theme
// (but for unset fonts, which are not written) and gives the same text again.
#include "ORVThemes/Theme.h"
#include "ORVThemes/ThemeLibrary.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool SameSections(const orvThemes::Theme& a, const orvThemes::Theme& b)
{
    return a.GetWindowLayout() == b.GetWindowLayout() && a.GetEditor() == b.GetEditor() &&
           a.GetLanguages() == b.GetLanguages() && a.GetCompare() == b.GetCompare();
}

// Unset fonts are not written, so they read back fresh.
void ForgetUnsetFonts(orvThemes::Theme& theme)
{
    for (orvThemes::Font* font :
         {&theme.GetWindowLayout().dockableWindowFont_, &theme.GetCompare().textCompareFont_,
          &theme.GetCompare().binaryCompareFont_})
        if (!*font)
            *font = orvThemes::Font();
}

void PrepareLibrary()
{
    orvThemes::ThemeLibrary::Init(orvThemes::Theme::MODE_EDITOR);
    orvThemes::ThemeLibrary::Get().LanguageNames() = {"C", "XML", "Python"};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool prepared = (PrepareLibrary(), true);
    (void)prepared;

    const std::string text(reinterpret_cast<const char*>(data), size);
    orvThemes::Theme theme;
    if (!theme.Load(text))
        return 0;
    for (size_t language = 0; language < 4; ++language)
        for (size_t group = 0; group < 26; group += 5) {
            theme.GetFgColor(language, group);
            theme.GetBgColor(language, group);
            theme.GetFontStyle(language, group);
        }

    const std::string saved = theme.Dump();
    orvThemes::Theme again;
    ForgetUnsetFonts(theme);
    if (!again.Load(saved) || !SameSections(again, theme) || again.Dump() != saved)
        std::abort();
    return 0;
}
