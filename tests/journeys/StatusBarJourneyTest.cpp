// The main window's status bar as a person reads it while working: where the caret
// stands and which difference map shows in a text comparison, with a red or green mark
// for its result; the active filters, the rows shown and, after Hide Marked, how many
// items are hidden in a folder comparison; and while a long folder comparison runs, what
// it is doing, with a gauge beside its progress text that Show Progress takes away.
#include "FolderWindowScreen.h"
#include "journeys/LongFolderPair.h"
#include "journeys/MainWindowPlaces.h"
#include "journeys/ScreenReading.h"
#include "journeys/StatusBarStop.h"
#include "journeys/ToolbarWord.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// The result mark at the bar's right end: the most pixels of the mark's colours.
enum class Mark
{
    None,
    Different,
    Matching
};

const char* MarkName(Mark mark)
{
    return mark == Mark::Different ? "red" : mark == Mark::Matching ? "green" : "none";
}

Mark ResultMark(DesktopProgram& desktop)
{
    // The strip StatusWords reads: the window's place is known only roughly.
    constexpr int kFromRight = 40, kStrip = 64;
    const DesktopProgram::Geometry window = desktop.ActiveGeometry();
    int red = 0, green = 0;
    for (const auto& [colour, count] :
         desktop.Colours(window.x + window.width - kFromRight, window.y + window.height - kStrip,
                         kFromRight, kStrip)) {
        const long rgb = std::stol(colour.substr(1), nullptr, 16);
        const int r = rgb >> 16, g = (rgb >> 8) & 0xff, b = rgb & 0xff;
        if (r > 180 && g < 90 && b < 90)
            red += count;
        if (g > 130 && r < 90 && b < 100)
            green += count;
    }
    return red > 50 ? Mark::Different : green > 50 ? Mark::Matching : Mark::None;
}

bool WaitForStatus(DesktopProgram& desktop, const std::string& part, std::string& read)
{
    return DesktopProgram::WaitFor(
        [&] {
            read = ScreenText(StatusWords(desktop));
            return read.find(part) != std::string::npos;
        },
        std::chrono::seconds(20));
}

TEST(StatusBarJourney, ATextComparisonTellsTheCaretTheMapAndItsResult)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string first = desktop.Home() + "/notes one.txt";
    const std::string second = desktop.Home() + "/notes two.txt";
    TempDir::WriteFile(first, "alpha\nbravo\ncharlie\ndelta\n");
    TempDir::WriteFile(second, "alpha\nbravo\nchanged\ndelta\n");
    ASSERT_TRUE(desktop.Start({first, second}));
    std::string status;
    EXPECT_TRUE(WaitForStatus(desktop, "Scrollable Map", status)) << status;
    EXPECT_STREQ(MarkName(ResultMark(desktop)), MarkName(Mark::Different));
    // The result in its word, the summary beside it.
    EXPECT_TRUE(WaitForStatus(desktop, "Different", status)) << status;
    EXPECT_NE(status.find("1 Block(s) diff"), std::string::npos) << status;

    // A click at the start of the third line of the first file puts the caret there. The
    // changed line's shared letters are drawn in the theme's faint common colour, so the
    // row is found one below the second line's.
    const DesktopProgram::Geometry window = desktop.ActiveGeometry();
    const std::vector<ScreenWord> words =
        ReadScreenWords(desktop, window.x, window.y, window.width / 2, window.height / 2);
    const ScreenWord* alpha = FindWord(words, "alpha");
    const ScreenWord* bravo = FindWord(words, "bravo");
    ASSERT_TRUE(alpha && bravo) << ScreenText(words);
    desktop.Click(bravo->x + 1, 2 * bravo->CentreY() - alpha->CentreY());
    EXPECT_TRUE(WaitForStatus(desktop, "Ln 3, Col 1", status)) << status;

    // The same files again: a green mark.
    desktop.Keys({"ctrl+q"});
    ASSERT_EQ(desktop.WaitExit(), 0);
    TempDir::WriteFile(second, TempDir::ReadFile(first));
    ASSERT_TRUE(desktop.Start({first, second}));
    EXPECT_TRUE(DesktopProgram::WaitFor([&] { return ResultMark(desktop) == Mark::Matching; },
                                        std::chrono::seconds(20)))
        << MarkName(ResultMark(desktop));
    EXPECT_TRUE(WaitForStatus(desktop, "Match", status)) << status;
    EXPECT_NE(status.find("0 Block(s) diff"), std::string::npos) << status;
}

// The Close tool of the first pane's header empties it: the bar says "Nothing" and its
// red mark goes, as before any comparison.
TEST(StatusBarJourney, ClosingASideLeavesNothingToTell)
{
    constexpr int kFirstCloseToolX = 608, kFirstCloseToolY = 237;
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string first = desktop.Home() + "/one.txt";
    const std::string second = desktop.Home() + "/two.txt";
    TempDir::WriteFile(first, "alpha\nbravo\ncharlie\ndelta\necho\n");
    TempDir::WriteFile(second, "alpha\nBRAVO\ncharlie\nDELTA\necho\nfoxtrot\n");
    ASSERT_TRUE(desktop.Start({first, second}));
    std::string status;
    ASSERT_TRUE(WaitForStatus(desktop, "Block(s) diff", status)) << status;
    ASSERT_STREQ(MarkName(ResultMark(desktop)), MarkName(Mark::Different));
    desktop.Click(kFirstCloseToolX, kFirstCloseToolY);
    EXPECT_TRUE(WaitForStatus(desktop, "Nothing", status)) << status;
    EXPECT_EQ(status.find("Block(s) diff"), std::string::npos) << status;
    EXPECT_STREQ(MarkName(ResultMark(desktop)), MarkName(Mark::None));
    EXPECT_EQ(TempDir::ReadFile(first), "alpha\nbravo\ncharlie\ndelta\necho\n");
}

// The status shows "Active Filters:" with the one letter of the ignore filter after it.
bool ActiveFilterLetter(const std::string& status)
{
    const std::string label = "Active Filters:";
    const size_t at = status.find(label);
    if (at == std::string::npos || at + label.size() >= status.size())
        return false;
    const size_t letter = at + label.size();
    const bool alone = letter + 1 == status.size() || status[letter + 1] == ' ';
    return alone && std::string("I|l1!").find(status[letter]) != std::string::npos;
}

class StatusBarFolders : public FolderWindow
{
protected:
    // Chooses a word of the menu a right click on the row at y of the left pane opens.
    void RowMenu(int y, const std::string& word)
    {
        const std::string x = std::to_string(kLeftPaneLeft + 60);
        desktop.Click(kLeftPaneLeft + 60, y);
        desktop.Tool({"xdotool", "mousemove", x, std::to_string(y), "click", "3"});
        ASSERT_TRUE(desktop.WaitForMenu()) << "no row menu";
        std::vector<ScreenWord> words;
        const ScreenWord* item = nullptr;
        ASSERT_TRUE(DesktopProgram::WaitFor(
            [&] {
                words = ReadScreenWords(desktop, kLeftPaneLeft, y, kPaneWidth, 450);
                item = FindWord(words, word);
                return item != nullptr;
            },
            std::chrono::seconds(10)))
            << ScreenText(words);
        desktop.Click(item->CentreX(), item->CentreY());
        ASSERT_TRUE(desktop.WaitForNoMenu());
    }
};

TEST_F(StatusBarFolders, TheFiltersShowAndHideMarkedCountsTheHiddenItems)
{
    BuildTree(left, {TreeFile("COPYING", kLicence), TreeFile("notes.txt", "left\n")});
    BuildTree(right, {TreeFile("COPYING", kLicence), TreeFile("notes.txt", "right\n")});
    Open({});
    // The default ignore filter is active: "I", a lone upright stroke, which the reading
    // may take for any other such glyph.
    EXPECT_TRUE(DesktopProgram::WaitFor([&] { return ActiveFilterLetter(Status()); },
                                        std::chrono::seconds(20)))
        << Status();
    std::string status = Status();
    EXPECT_EQ(status.find("Hidden"), std::string::npos) << status;
    // The root and its two files.
    EXPECT_NE(status.find("Number of lines = 3"), std::string::npos) << status;

    const std::string rows = Rows(kLeftPaneLeft);
    ASSERT_NE(rows.find("notes.txt"), std::string::npos) << rows;
    const std::vector<ScreenWord> words =
        ReadScreenWords(desktop, kLeftPaneLeft, kRowsY, kPaneWidth, kRowsHeight);
    const ScreenWord* notes = FindWord(words, "notes.txt");
    ASSERT_NE(notes, nullptr) << ScreenText(words);
    const int notesY = notes->CentreY();
    ASSERT_NO_FATAL_FAILURE(RowMenu(notesY, "Mark"));
    ASSERT_NO_FATAL_FAILURE(RowMenu(notesY, "Hide"));
    EXPECT_TRUE(WaitForStatus(desktop, "Files or Folders Hidden: 1", status)) << status;
    EXPECT_NE(status.find("Number of lines = 2"), std::string::npos) << status;
    EXPECT_EQ(Rows(kLeftPaneLeft).find("notes.txt"), std::string::npos) << Rows(kLeftPaneLeft);

    // Mode > Text Compare: the folders' fields go with the folder session.
    desktop.Keys({"ctrl+t"});
    EXPECT_TRUE(WaitForStatus(desktop, "Scrollable Map", status)) << status;
    EXPECT_EQ(status.find("Hidden"), std::string::npos) << status;
    EXPECT_EQ(status.find("Number of lines"), std::string::npos) << status;
}

// Where the gauge stands: between the progress text and the Stop button; false when
// the status shows neither.
bool GaugePlace(const std::vector<ScreenWord>& words, ScreenBox& place)
{
    const ScreenWord* last = FindWord(words, "Completed");
    const ScreenWord* stop = FindWord(words, "Stop");
    if (!last || !stop || stop->x <= last->x + last->width + 6)
        return false;
    const int from = last->x + last->width + 3;
    place = {from, last->y - 6, stop->x - 3 - from, last->height + 12};
    return true;
}

// The light trough of the gauge.
bool GaugeIn(DesktopProgram& desktop, const ScreenBox& place)
{
    return LightBox(desktop, place.x, place.y, place.width, place.height, 0xB0).Found();
}

bool GaugeShown(DesktopProgram& desktop, std::string& read)
{
    const std::vector<ScreenWord> words = StatusWords(desktop);
    read = ScreenText(words);
    ScreenBox place;
    return GaugePlace(words, place) && GaugeIn(desktop, place);
}

// A run that only Stop ends: its status, the gauge, then Stop.
void RunLongComparison(DesktopProgram& desktop, bool gauge)
{
    ASSERT_TRUE(ClickToolbarWord(desktop, "Refresh", false)) << "no Refresh";
    std::string read;
    ASSERT_TRUE(WaitForStatus(desktop, "Completed", read)) << read;
    EXPECT_TRUE(WaitForStatus(desktop, "Sub folders scanning", read)) << read;
    if (gauge)
        EXPECT_TRUE(DesktopProgram::WaitFor([&] { return GaugeShown(desktop, read); },
                                            std::chrono::seconds(10)))
            << "no gauge: " << read;
    else
        EXPECT_FALSE(GaugeShown(desktop, read)) << "a gauge: " << read;
    const std::vector<ScreenWord> words = StatusWords(desktop);
    const ScreenWord* stop = FindWord(words, "Stop");
    ASSERT_NE(stop, nullptr) << ScreenText(words);
    desktop.Click(stop->CentreX(), stop->CentreY());
    // The run has stopped once the program uses no processor time: that is checked.
    ASSERT_TRUE(desktop.WaitSettled(std::chrono::seconds(20))) << "the run goes on";
    EXPECT_TRUE(WaitForStatus(desktop, "Aborted", read)) << read;
}

// The settings and menus of a first run, with Show Progress put first in the Options
// menu, as a person customises the menus.
void AddShowProgressToOptions(DesktopProgram& desktop)
{
    ASSERT_TRUE(desktop.Start({}));
    desktop.Keys({"ctrl+q"});
    ASSERT_EQ(desktop.WaitExit(), 0);
    const std::string menus = desktop.OwnFolder() + "/MenuConfig.xml";
    std::string menu = TempDir::ReadFile(menus);
    const size_t options = menu.find("<Menu Label=\"&#38;Options\"");
    ASSERT_NE(options, std::string::npos) << menu;
    menu.insert(menu.find('\n', options),
                "\n    <CommandItem IDName =\"ID_NOGRP_SHOW_PROGRESS\" />");
    TempDir::WriteFile(menus, menu);
}

// The first field's last word of a run belongs to its session: a new session in front
// shows none, and the folder session's comes back with its tab.
TEST(StatusBarJourney, EachSessionShowsItsOwnLastWord)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/L";
    const std::string right = desktop.Home() + "/R";
    BuildTree(left, {TreeFile("a.txt", "same")});
    BuildTree(right, {TreeFile("a.txt", "same")});
    ASSERT_TRUE(desktop.Start({"-d", left, right}));
    std::string read;
    ASSERT_TRUE(WaitForStatus(desktop, "Complete", read)) << read;

    desktop.Keys({"shift+ctrl+t"}); // Session > New Session > Text
    EXPECT_TRUE(WaitForStatus(desktop, "Scrollable", read)) << "not the text session: " << read;
    EXPECT_EQ(read.find("Complete"), std::string::npos) << read;

    desktop.Click(kFirstTabX, kSessionTabY);
    EXPECT_TRUE(WaitForStatus(desktop, "Complete", read)) << read;
}

// The last session closed while its comparison runs: its gauge goes with it.
TEST(StatusBarJourney, TheGaugeGoesWithTheLastSessionClosedWhileItRuns)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    ASSERT_TRUE(StartOnLongFolderPair(desktop, "small.txt"));
    ASSERT_TRUE(ClickToolbarWord(desktop, "Refresh", false)) << "no Refresh";
    std::string read;
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return GaugeShown(desktop, read); },
                                        std::chrono::seconds(20)))
        << "no gauge: " << read;
    ScreenBox place;
    ASSERT_TRUE(GaugePlace(StatusWords(desktop), place)) << read;

    desktop.Keys({"ctrl+w"});
    // The run has stopped once the program uses no processor time: that is checked.
    ASSERT_TRUE(desktop.WaitSettled(std::chrono::seconds(20))) << "the run goes on";
    EXPECT_FALSE(GaugeIn(desktop, place)) << "the gauge stays";
}

TEST(StatusBarJourney, ALongFolderComparisonShowsItsGaugeUntilShowProgressIsOff)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    ASSERT_NO_FATAL_FAILURE(AddShowProgressToOptions(desktop));
    ASSERT_TRUE(StartOnLongFolderPair(desktop, "small.txt"));

    ASSERT_NO_FATAL_FAILURE(RunLongComparison(desktop, true));
    // Options > Show Progress, its first item.
    ASSERT_TRUE(desktop.OpenMenuBar("alt+o")) << "no Options menu";
    ASSERT_TRUE(desktop.ChooseMenuItem({"Return"}));
    ASSERT_NO_FATAL_FAILURE(RunLongComparison(desktop, false));
}

} // namespace
