// The folder rows' display settings changed in the Preferences while a comparison is
// shown: "Enable stripes" off, "Show file/folder icons" on and the date "Alignment"
// Left. The rows shown change at once, read off the screen (the row bands' colours, where
// the names and dates start), and so does a printout of them (where its dates start).
#include "FolderWindowScreen.h"
#include "journeys/DialogWords.h"
#include "journeys/PrintToFile.h"
#include "journeys/ScreenReading.h"
#include "journeys/StatusBarStop.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

namespace {

constexpr double kLookRowHeight = 19.5;

constexpr int64_t kShortDateTime = 1577840461; // 2020-01-01 01:01:01 UTC

// A date word of the default format ("1/1/2020").
bool IsTreeDate(const std::string& word)
{
    return word.find("/20") != std::string::npos;
}

class FolderRowLook : public FolderWindow
{
protected:
    void SetUp() override
    {
        FolderWindow::SetUp();
        // A short date beside the root rows' longer ones ("1/1/2020 1:01:01 am"): it
        // shows where the column aligns it.
        BuildTree(left, {TreeFile("changed.txt", "left, older\n", kShortDateTime),
                         TreeFile("same.txt", kLicence), TreeFile("sub/inner.txt", "in")});
        BuildTree(right, {TreeFile("changed.txt", "right\n"), TreeFile("same.txt", kLicence),
                          TreeFile("sub/inner.txt", "in")});
    }

    // The colour most of a blank stretch of a left pane's row shows (row 0: the root).
    std::string RowBackground(int row)
    {
        const int y = kRowsY + static_cast<int>(row * kLookRowHeight + kLookRowHeight / 2) - 2;
        std::string most;
        int count = 0;
        for (const auto& [colour, pixels] : desktop.Colours(kLeftPaneLeft + 250, y, 60, 4))
            if (pixels > count) {
                most = colour;
                count = pixels;
            }
        return most;
    }

    // Where the left pane shows the row's name and its date start; false when either
    // is not read.
    bool NameAndDate(const std::string& name, int& nameX, int& dateX)
    {
        const std::vector<ScreenWord> words =
            ReadScreenWords(desktop, kLeftPaneLeft, kRowsY, kPaneWidth, kRowsHeight);
        const ScreenWord* shown = FindWord(words, name);
        if (!shown)
            return false;
        for (const ScreenWord& word : words)
            if (IsTreeDate(word.text) && std::abs(word.CentreY() - shown->CentreY()) < 5) {
                nameX = shown->x;
                dateX = word.x;
                return true;
            }
        return false;
    }

    // Where a printout's first date on the left side's row of the name starts, in points.
    double PrintedDateX(const std::string& pdf, const std::string& name)
    {
        const std::string boxes = ProgramOutput({"pdftotext", "-bbox", pdf, "-"});
        const std::regex word("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>");
        double rowY = -1;
        for (auto at = std::sregex_iterator(boxes.begin(), boxes.end(), word);
             at != std::sregex_iterator(); ++at) {
            const double x = std::stod((*at)[1]), y = std::stod((*at)[2]);
            if ((*at)[3] == name && rowY < 0)
                rowY = y;
            else if (rowY >= 0 && std::abs(y - rowY) < 1 && IsTreeDate((*at)[3].str()))
                return x;
        }
        return -1;
    }
};

TEST_F(FolderRowLook, TheDisplaySettingsChangeTheRowsShownAndPrintedAtOnce)
{
    Open({});
    int nameBefore = 0, dateBefore = 0;
    ASSERT_TRUE(NameAndDate("changed.txt", nameBefore, dateBefore)) << Rows(kLeftPaneLeft);
    EXPECT_NE(RowBackground(0), RowBackground(1)) << "not striped";
    const std::string pdf = desktop.Home() + "/output.pdf";
    ASSERT_TRUE(PrintToFile(desktop, pdf));
    const double printedBefore = PrintedDateX(pdf, "same.txt");
    ASSERT_GT(printedBefore, 0) << ProgramOutput({"pdftotext", "-layout", pdf, "-"});
    ASSERT_EQ(::rename(pdf.c_str(), (pdf + ".before").c_str()), 0);

    ASSERT_TRUE(ChangePreferences(
        desktop, {"Display", "Folder", "Miscellaneous", "stripes", "icons", "Time", "Left"}));

    EXPECT_EQ(RowBackground(0), RowBackground(1)) << "still striped";
    EXPECT_EQ(RowBackground(1), RowBackground(2));
    int nameAfter = 0, dateAfter = 0;
    ASSERT_TRUE(NameAndDate("changed.txt", nameAfter, dateAfter)) << Rows(kLeftPaneLeft);
    EXPECT_GE(nameAfter - nameBefore, 14) << "no icon before the name";
    EXPECT_LE(dateAfter, dateBefore - 8) << "the date is not left-aligned";
    ASSERT_TRUE(PrintToFile(desktop, pdf));
    EXPECT_LT(PrintedDateX(pdf, "same.txt"), printedBefore - 1.5) << "the printed date stays";
}

} // namespace
