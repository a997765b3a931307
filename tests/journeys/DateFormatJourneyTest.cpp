// File dates in the user's format as a person meets them: with fresh settings a file of
// 2024-05-06 07:08:09 reads in the default "M/d/yyyy h:mm:ss tt" in the folder trees,
// the unattended folder report (-o) and Find Duplicates; after "dd.MM.yyyy HH:mm" is
// chosen in Preferences > Date & Time Format and OK is pressed, the open folder window
// and the open Find Duplicates window show it at once, and the next report writes it.
// GNU date writes what each format must give.
#include "journeys/FindDuplicatesWindow.h"
#include "journeys/PreferencesWindow.h"
#include "journeys/ScreenReading.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/FolderReportListing.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

namespace {

// 2024-05-06 07:08:09 UTC; the program runs in UTC.
constexpr int64_t kFileTime = 1714979289;
const std::vector<std::string> kUtc = {"TZ=UTC"};

// GNU date's text of the file's time in a strftime format.
std::string DateSays(const char* format)
{
    std::string text = ProgramOutput(
        {"date", "-u", "-d", "@" + std::to_string(kFileTime), std::string("+") + format});
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

// The Date column of the first side of the report's a.txt row.
std::string ReportedDate(const std::string& report)
{
    const FolderReportListing listing = ReadFolderReportListing(report);
    const size_t name = listing.Column("File/Folder");
    const size_t date = listing.Column("Date");
    for (const std::vector<std::string>& cells : listing.rows)
        if (name < cells.size() && date < cells.size() && cells[name] == "a.txt")
            return cells[date];
    return "<no a.txt row>";
}

// Tesseract's reading with its blanks dropped, and the letters it takes for digits read
// as the digits.
std::string DateTextSqueezed(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == 'O' || c == 'o')
            c = '0';
        if (c != ' ' && c != '\n' && c != '\f')
            out += c;
    }
    return out;
}

// The a.txt row's Date cell in the left tree of the folder window.
constexpr int kTreeDateX = 540, kTreeDateY = 305, kTreeDateWidth = 142, kTreeDateHeight = 20;
// Preferences: the Date & Time Format picture, its Format string field and OK.
constexpr int kDatePageX = 475, kPagesY = 148, kFormatX = 608, kFormatY = 248, kOkX = 1163,
              kOkY = 781;

class DateFormatJourney : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        BuildTree(left,
                  {TreeFile("a.txt", "same\n", kFileTime), TreeFile("b.txt", "same\n", kFileTime)});
        BuildTree(right, {TreeFile("a.txt", "other\n", kFileTime)});
        CompareContentsOnly(desktop);
    }
    std::string Report()
    {
        const std::string report = desktop.Home() + "/report.txt";
        EXPECT_EQ(desktop.RunToEnd({"-o", report, "-d", left, right}, kUtc), 0) << desktop.Output();
        return ReportedDate(TempDir::ReadFile(report));
    }
    std::string TreeDate()
    {
        return DateTextSqueezed(
            TesseractReads(desktop, kTreeDateX, kTreeDateY, kTreeDateWidth, kTreeDateHeight,
                           {"-resize", "400%", "-negate", "-colorspace", "Gray", "-normalize",
                            "-bordercolor", "white", "-border", "20"},
                           {"--psm", "7"}));
    }
    // The Date Modified cell of the first file of the group shown, found under its
    // column's title.
    std::string DuplicateDate()
    {
        const int x = duplicates.x, y = duplicates.y;
        const std::vector<ScreenWord> titles =
            ReadScreenWords(desktop, x + 420, y + 50, 860, FindDuplicatesWindow::kRowHeight);
        const auto at = std::find_if(titles.begin(), titles.end(), [](const ScreenWord& word) {
            return word.text == "Modified";
        });
        if (at == titles.begin() || at == titles.end() || at + 1 == titles.end())
            return "no Date Modified column in: " + ScreenText(titles);
        const int left = (at - 1)->x - 4, right = (at + 1)->x - 9;
        return DateTextSqueezed(TesseractReads(
            desktop, left, y + 78, right - left, FindDuplicatesWindow::kRowHeight - 2,
            {"-resize", "400%", "-colorspace", "Gray", "-normalize", "-bordercolor", "white",
             "-border", "20"},
            {"--psm", "7"}));
    }
    void Activate(const std::string& title)
    {
        desktop.Tool(
            {"xdotool", "search", "--name", "^" + title + "$", "windowactivate", "--sync"});
        desktop.WaitSettled();
    }

    DesktopProgram desktop;
    FindDuplicatesWindow duplicates{desktop};
    std::string left = desktop.Home() + "/L";
    std::string right = desktop.Home() + "/R";
};

TEST_F(DateFormatJourney, FileDatesReadInTheUsersFormatAndAChosenOneShowsAtOnce)
{
    const std::string fresh = DateSays("%-m/%-d/%Y %-I:%M:%S %P");
    ASSERT_EQ(fresh, "5/6/2024 7:08:09 am");
    const std::string chosen = DateSays("%d.%m.%Y %H:%M");
    ASSERT_EQ(chosen, "06.05.2024 07:08");
    EXPECT_EQ(Report(), fresh);

    ASSERT_TRUE(desktop.Start({"-d", left, right}, kUtc));
    EXPECT_EQ(TreeDate(), DateTextSqueezed(fresh)) << "the folder tree";

    // Find Duplicates, made wide enough for its Date Modified column, which takes the
    // width of its dates. It offers the session's folders to search.
    ASSERT_TRUE(duplicates.Open());
    ASSERT_EQ(duplicates.Search(1).size(), 1u) << desktop.Output();
    duplicates.Locations();
    desktop.Tool({"xdotool", "getactivewindow", "windowsize", "--sync", "1300", "700"});
    desktop.WaitSettled();
    const DesktopProgram::Geometry at = desktop.ActiveGeometry();
    duplicates.x = at.x;
    duplicates.y = at.y;
    desktop.Shot(std::string(::testing::TempDir()) + "/date-format-duplicates.png");
    EXPECT_EQ(DuplicateDate(), DateTextSqueezed(fresh)) << "Find Duplicates";

    // Preferences > Date & Time Format, from the main window.
    Activate("ZandolinX");
    const PreferencesPlace place = OpenPreferencesWindow(desktop);
    desktop.Click(place.X(kDatePageX), place.Y(kPagesY));
    desktop.WaitSettled();
    desktop.Click(place.X(kFormatX), place.Y(kFormatY));
    desktop.Keys({"ctrl+a"});
    desktop.Type("dd.MM.yyyy HH:mm");
    desktop.WaitSettled();
    desktop.Click(place.X(kOkX), place.Y(kOkY));
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return desktop.ActiveTitle() != "Preferences"; },
                                        std::chrono::seconds(20)))
        << "the Preferences stay";
    desktop.WaitSettled();
    desktop.Shot(std::string(::testing::TempDir()) + "/date-format-chosen.png");
    EXPECT_EQ(DuplicateDate(), DateTextSqueezed(chosen)) << "Find Duplicates after OK";
    // The window stands over the folder tree: it goes down the screen.
    desktop.Tool(
        {"xdotool", "search", "--name", "^Find Duplicates$", "windowmove", "--sync", "0", "820"});
    desktop.WaitSettled();
    // The date column is laid out again for the shorter format: the size beside it may
    // come into the cell's old place.
    const std::string treeDate = TreeDate();
    EXPECT_NE(treeDate.find(DateTextSqueezed(chosen)), std::string::npos)
        << "the folder tree after OK: " << treeDate;

    desktop.Signal(SIGTERM);
    desktop.WaitExit();
    EXPECT_EQ(Report(), chosen) << "the report after the change";
}

} // namespace
