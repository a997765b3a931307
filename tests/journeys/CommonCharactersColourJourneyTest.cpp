// The characters a changed line shares with its partner, as the screen shows them: in
// the theme's colour for them ("ID_TEXT_COMMON12" in a 2-way comparison, and in a 3-way
// one "ID_TEXT_COMMON123" in the outer pane, the active pair's "ID_TEXT_COMMON12" in the
// middle pane while "Highlight Active Frames" is on, as it is at first), read from the
// theme's own file.
#include "journeys/TextJourney.h"

#include <cstdio>
#include <regex>

namespace {

struct CommonCase
{
    const char* name;
    const char* theme; // as the theme menu names it
    const char* file;  // its file under resources/themes
    size_t files;
    size_t pane; // from 0
    const char* entry;
};

class CommonCharactersColourJourney : public TextJourney,
                                      public ::testing::WithParamInterface<CommonCase>
{
protected:
    // "#RRGGBB" of a colour entry of a built-in theme's file.
    static std::string ThemeColour(const std::string& file, const std::string& entry)
    {
        const std::string text =
            TempDir::ReadFile(std::string(ZD_SOURCE_DIR) + "/resources/themes/" + file);
        std::smatch found;
        const std::regex pattern("<Color ID=\"" + entry + "\" Value=\"(#[0-9A-Fa-f]{6})\"");
        if (!std::regex_search(text, found, pattern))
            return "";
        std::string colour = found[1];
        for (char& c : colour)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return colour;
    }

    static std::string Hex(const std::string& text)
    {
        std::string hex;
        for (const unsigned char c : text) {
            char digits[3];
            std::snprintf(digits, sizeof digits, "%02X", c);
            hex += digits;
        }
        return hex;
    }
};

TEST_P(CommonCharactersColourJourney, SharedCharactersTakeTheThemesCommonColour)
{
    const CommonCase& c = GetParam();
    const std::string colour = ThemeColour(c.file, c.entry);
    ASSERT_FALSE(colour.empty()) << c.entry << " is not in " << c.file;
    desktop.PresetSettings("SelectedTheme=" + Hex(c.theme) + "\n");
    // Line 14 of the middle file ends in another word.
    StartOnVersions(c.files, [this](const std::string& name, bool changed) {
        std::string text;
        for (int line = 1; line <= 20; ++line)
            text += "shared words of line " + std::to_string(line) +
                    (changed && line == 14 ? " two\n" : " one\n");
        return HomeFile(name, text);
    });
    // "shared words of line 14 ", right of the number and marker columns.
    const int left = screen.NumbersRight(c.pane) + 4;
    const int top = screen.RowY(13) - screen.Pitch() / 2;
    int shown = 0;
    for (const auto& [seen, count] :
         desktop.Colours(left, top, 24 * screen.Advance(), screen.Pitch()))
        shown += seen == colour ? count : 0;
    EXPECT_GT(shown, 0) << "no pixel of the shared characters in " << c.entry << " " << colour;
    if (HasFailure())
        Keep(std::string("common-") + c.name);
}

// The first theme, whose colours the screen's reading of the panes knows.
const CommonCase kCommonCases[] = {
    {"TwoWayLeft", "Midnight", "Midnight.xe-theme", 2, 0, "ID_TEXT_COMMON12"},
    {"TwoWayRight", "Midnight", "Midnight.xe-theme", 2, 1, "ID_TEXT_COMMON12"},
    {"ThreeWayOuter", "Midnight", "Midnight.xe-theme", 3, 0, "ID_TEXT_COMMON123"},
    {"ThreeWayMiddle", "Midnight", "Midnight.xe-theme", 3, 1, "ID_TEXT_COMMON12"},
};

INSTANTIATE_TEST_SUITE_P(Themes, CommonCharactersColourJourney, ::testing::ValuesIn(kCommonCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
