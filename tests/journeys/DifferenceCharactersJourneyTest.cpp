// Edit > Go To Next / Previous Difference Characters (Shift+Ctrl+Alt+N and P) as a
// person uses them: a click into a changed line of a pane, the command, Ctrl+C. What
// lands on the clipboard is the run of differing characters the command stepped to in
// the clicked pane, not the whole line; the steps go on through the line's runs and
// into the next changed line, from wherever the caret was put since. 2-way and 3-way
// alike. The Edit menu offers each step only where there is one: not before a line's
// first run or past its last at the ends of the comparison, and not while the panes
// show only some rows. A run on a lower row of a wrapped line is brought into view.
#include "journeys/MenuWords.h"
#include "journeys/PaneCaret.h"
#include "journeys/TextJourney.h"
#include "journeys/ToolbarWord.h"
#include "support/AccessibilityBus.h"
#include "support/PrivateKeyring.h"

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
    // A caret moved after a step is where the next step starts.
    {"NextAgainAfterHome", 2, 0, 2, {kNext, "Home", kNext}, "beta"},
    {"BackFromTheLinesStart", 2, 0, 4, {kNext, kNext, "Home", kPrevious}, "beta"},
    // The clicked pane's own characters, against its partner's.
    {"NextInTheSecondPane", 2, 1, 2, {kNext}, "BETA"},
    {"NextInTheThirdPane", 3, 2, 2, {kNext}, "GAMMA"},
    {"NextInTheThirdPaneIntoTheNextLine", 3, 2, 2, {kNext, kNext}, "ONE"},
    {"BackInTheThirdPane", 3, 2, 4, {kNext, kPrevious}, "GAMMA"},
};

INSTANTIATE_TEST_SUITE_P(Edit, DifferenceCharactersJourney, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

// Lines 1 and 3 of twelve differ by a word each.
class DifferenceCharactersOffered : public TextJourney
{
protected:
    void SetUp() override
    {
        TextJourney::SetUp();
        std::string first, second;
        for (int line = 1; line <= 12; ++line) {
            const std::string same = "line " + std::to_string(line) + "\n";
            first += line == 1 ? "alpha beta gamma\n" : line == 3 ? "one two three\n" : same;
            second += line == 1 ? "alpha BETA gamma\n" : line == 3 ? "one TWO three\n" : same;
        }
        StartOn({HomeFile("first.txt", first), HomeFile("second.txt", second)}, 2, 1,
                accessibility.Environment());
    }

    // The Edit menu's "on"/"off" of the next and previous steps.
    std::pair<std::string, std::string> Offered()
    {
        EXPECT_TRUE(OpenMenuByTitle(desktop, "Edit")) << "no Edit menu";
        const std::string items = "\n" + accessibility.MenuItems(desktop) + "\n";
        EXPECT_TRUE(desktop.ChooseMenuItem({"Escape"}));
        const auto state = [&](const std::string& item) {
            const std::string name = "\nEdit/Go To " + item + " Difference Characters\t";
            const size_t at = items.find(name);
            return at == std::string::npos
                       ? std::string("missing")
                       : items.substr(at + name.size(),
                                      items.find('\n', at + 1) - at - name.size());
        };
        return {state("Next"), state("Previous")};
    }

    PrivateKeyring bus{desktop.Home() + "/bus", PrivateKeyring::Service::None};
    AccessibilityBus accessibility{bus.BusAddress()};
};

TEST_F(DifferenceCharactersOffered, OnlyWhereARunLiesAheadOfTheCaret)
{
    struct Place
    {
        int line;
        const char* key;
        const char* next;
        const char* previous;
    };
    const Place kPlaces[] = {
        {1, "Home", "on", "off"}, // before the first run of the first block
        {1, "End", "on", "on"},
        {3, "Home", "on", "on"},
        {3, "End", "off", "on"}, // past the last run of the last block
    };
    for (const Place& place : kPlaces) {
        desktop.Click(screen.TextX(0) + 30, screen.RowY(place.line - 1));
        Press(place.key);
        EXPECT_EQ(std::make_pair(std::string(place.next), std::string(place.previous)), Offered())
            << "line " << place.line << ", " << place.key;
    }
    // Their keys do nothing where the menu does not offer them: no end is reported.
    desktop.Click(screen.TextX(0) + 30, screen.RowY(0));
    Press("Home");
    Press(kPrevious);
    EXPECT_EQ(1u, desktop.WindowCount()) << "a step before the first run answers";
    if (HasFailure())
        Keep("characters-offered");
}

// With only the differing rows shown a step would count rows the panes do not show.
TEST_F(DifferenceCharactersOffered, NotWhileOnlyTheDifferencesAreShown)
{
    ASSERT_TRUE(ClickToolbarWord(desktop, "Differences", true)) << "no Differences tool";
    // Lines 1 and 3 alone.
    ASSERT_TRUE(WaitForPaneRows(desktop, screen, 0, [](const std::vector<PaneRow>& rows) {
        return rows.size() >= 2 && rows[0].number == 1 && rows[1].number == 3;
    })) << "the matching rows stay";
    desktop.Click(screen.TextX(0) + 30, screen.RowY(0));
    Press("Home");
    EXPECT_EQ(std::make_pair(std::string("off"), std::string("off")), Offered());
    Press(kNext, 2);
    EXPECT_EQ(1u, desktop.WindowCount()) << "a step answers while line 3 still differs";
    if (HasFailure())
        Keep("characters-differences-shown");
}

// Line 13 of twenty, wrapped over more rows than the panes show, differs in its last
// word.
class DifferenceCharactersWrapped : public TextJourney
{
};

TEST_F(DifferenceCharactersWrapped, ARunFarDownTheLineIsShown)
{
    desktop.PresetSettings("WrapLongLines=true\n");
    std::string words;
    for (int word = 0; word < 600; ++word)
        words += "word" + std::to_string(word) + " ";
    std::string first, second;
    for (int line = 1; line <= 20; ++line) {
        const std::string text = line == 13 ? words : "line " + std::to_string(line) + " ";
        first += text + "last\n";
        second += text + (line == 13 ? "LAST\n" : "last\n");
    }
    StartOn({HomeFile("first.txt", first), HomeFile("second.txt", second)}, 2, 0);
    desktop.Click(screen.TextX(0) + 30, screen.RowY(12));
    Press("Home");
    ASSERT_EQ(12, PaneCaret(desktop, screen, 0).Row()) << "no caret on line 13";
    desktop.Keys({kNext});
    EXPECT_TRUE(DesktopProgram::WaitFor([&] { return PaneCaret(desktop, screen, 0).Row() >= 0; },
                                        std::chrono::seconds(20)))
        << "the caret at the run is out of view";
    Press("ctrl+c");
    EXPECT_EQ("last", desktop.Tool({"timeout", "10", "xclip", "-o", "-selection", "clipboard"}));
    if (HasFailure())
        Keep("characters-wrapped");
}

} // namespace
