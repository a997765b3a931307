// Edit > Go To Next / Previous Difference Characters (Shift+Ctrl+Alt+N and P) as a
// person uses them: a click into a changed line, the command, Ctrl+C. What lands on
// the clipboard is the run of differing characters the command stepped to, not the
// whole line; the steps go on through the line's runs and into the next changed line.
#include "journeys/TextJourney.h"

namespace {

struct CharacterSteps
{
    const char* name;
    int line; // clicked, at its start
    std::vector<std::string> keys;
    const char* copied;
};

class DifferenceCharactersJourney : public TextJourney,
                                    public ::testing::WithParamInterface<CharacterSteps>
{
protected:
    std::string File(const std::string& name, const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        const std::string path = desktop.Home() + "/" + name;
        TempDir::WriteFile(path, text);
        return path;
    }

    std::string Clipboard()
    {
        return desktop.Tool({"timeout", "10", "xclip", "-o", "-selection", "clipboard"});
    }
};

TEST_P(DifferenceCharactersJourney, CopyTakesTheDifferingCharactersSteppedTo)
{
    // Twelve lines, so the panes' numbers can be read; lines 2 and 4 differ.
    std::vector<std::string> first, second;
    for (int line = 1; line <= 12; ++line) {
        const std::string same = "line " + std::to_string(line);
        first.push_back(line == 2 ? "alpha beta gamma" : line == 4 ? "one two three four" : same);
        second.push_back(line == 2 ? "alpha BETA gamma" : line == 4 ? "one TWO three FOUR" : same);
    }
    StartOn({File("first.txt", first), File("second.txt", second)}, 2, 1);
    desktop.Click(screen.TextX(0), screen.RowY(GetParam().line - 1));
    Press("Home");
    for (const std::string& key : GetParam().keys)
        Press(key);
    Press("ctrl+c");
    EXPECT_EQ(GetParam().copied, Clipboard());
    if (HasFailure())
        Keep(std::string("characters-") + GetParam().name);
}

const char* const kNext = "ctrl+alt+shift+n";
const char* const kPrevious = "ctrl+alt+shift+p";

const CharacterSteps kSteps[] = {
    {"Next", 2, {kNext}, "beta"},
    {"NextRunOfTheLine", 4, {kNext, kNext}, "four"},
    {"NextIntoTheNextLine", 2, {kNext, kNext}, "two"},
    {"BackToTheRunBefore", 4, {kNext, kNext, kPrevious}, "two"},
};

INSTANTIATE_TEST_SUITE_P(Edit, DifferenceCharactersJourney, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
