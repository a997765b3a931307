// Edit > Go To Next / Previous Difference Characters (Shift+Ctrl+Alt+N and P) as a
// person uses them: a click into a changed line of a pane, the command, Ctrl+C. What
// lands on the clipboard is the run of differing characters the command stepped to in
// the clicked pane, not the whole line; the steps go on through the line's runs and
// into the next changed line. 2-way and 3-way alike.
#include "journeys/TextJourney.h"

namespace {

struct CharacterSteps
{
    const char* name;
    size_t files;
    size_t pane; // clicked, from 0
    int line;    // clicked, at its start
    std::vector<std::string> keys;
    const char* copied;
};

void PrintTo(const CharacterSteps& steps, std::ostream* out)
{
    *out << steps.name;
}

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
    // Twelve lines, so the panes' numbers can be read; lines 2 and 4 differ, and the
    // third file from the second in other words than the first does.
    const CharacterSteps& steps = GetParam();
    std::vector<std::string> first, second, third;
    for (int line = 1; line <= 12; ++line) {
        const std::string same = "line " + std::to_string(line);
        first.push_back(line == 2 ? "alpha beta gamma" : line == 4 ? "one two three four" : same);
        second.push_back(line == 2 ? "alpha BETA gamma" : line == 4 ? "one TWO three FOUR" : same);
        third.push_back(line == 2 ? "alpha BETA GAMMA" : line == 4 ? "ONE TWO three FOUR" : same);
    }
    std::vector<std::string> paths{File("first.txt", first), File("second.txt", second)};
    if (steps.files == 3)
        paths.push_back(File("third.txt", third));
    StartOn(paths, steps.files, 1);
    desktop.Click(screen.TextX(steps.pane), screen.RowY(steps.line - 1));
    Press("Home");
    for (const std::string& key : steps.keys)
        Press(key);
    Press("ctrl+c");
    EXPECT_EQ(steps.copied, Clipboard());
    if (HasFailure())
        Keep(std::string("characters-") + steps.name);
}

const char* const kNext = "ctrl+alt+shift+n";
const char* const kPrevious = "ctrl+alt+shift+p";

const CharacterSteps kSteps[] = {
    {"Next", 2, 0, 2, {kNext}, "beta"},
    {"NextRunOfTheLine", 2, 0, 4, {kNext, kNext}, "four"},
    {"NextIntoTheNextLine", 2, 0, 2, {kNext, kNext}, "two"},
    {"BackToTheRunBefore", 2, 0, 4, {kNext, kNext, kPrevious}, "two"},
    // The clicked pane's own characters, against its partner's.
    {"NextInTheSecondPane", 2, 1, 2, {kNext}, "BETA"},
    {"NextInTheThirdPane", 3, 2, 2, {kNext}, "GAMMA"},
    {"NextInTheThirdPaneIntoTheNextLine", 3, 2, 2, {kNext, kNext}, "ONE"},
    {"BackInTheThirdPane", 3, 2, 4, {kNext, kPrevious}, "GAMMA"},
};

INSTANTIATE_TEST_SUITE_P(Edit, DifferenceCharactersJourney, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
