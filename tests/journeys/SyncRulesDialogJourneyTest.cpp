// The synchronisation's Customize Rules as a person opens it: each row of states shows,
// between its label and its two action boxes, the picture of the two files' states (the
// newer file's orange, the older's blue, same time but different contents purple,
// identical green), left file beside right file, in the rows' order.
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The sync bar's Customize Rules button, with the main window where it opens.
constexpr int kCustomizeX = 593, kCustomizeY = 753;

// The fills of the state marks.
constexpr unsigned long kNewer = 0xE88A18, kOlder = 0x2D6EC8, kSameTime = 0x8C46B4,
                        kEqual = 0x2EA043;

// Where each colour shows in the image: bands of pixel rows it fills (a mark's parts a few
// rows apart are one band), each with its leftmost and rightmost pixel.
struct MarkBand
{
    int top = 0, bottom = 0, left = 0, right = 0;
};

std::vector<MarkBand> MarkBandsOf(const ScreenImage& image, unsigned long colour)
{
    std::vector<MarkBand> bands;
    for (int y = image.Y(); y < image.Y() + image.Height(); ++y) {
        int left = -1, right = -1;
        for (int x = image.X(); x < image.X() + image.Width(); ++x)
            if (image.At(x, y) == colour) {
                left = left < 0 ? x : left;
                right = x;
            }
        if (left < 0)
            continue;
        if (!bands.empty() && bands.back().bottom >= y - 4) {
            MarkBand& band = bands.back();
            band.bottom = y;
            band.left = std::min(band.left, left);
            band.right = std::max(band.right, right);
        } else {
            bands.push_back({y, y, left, right});
        }
    }
    return bands;
}

// The pixels of colour in the band's rows, split into the runs a gap of more than gap
// pixels parts: one run for each mark drawn in it.
int MarksIn(const ScreenImage& image, const MarkBand& band, unsigned long colour, int gap = 3)
{
    std::vector<bool> filled(static_cast<size_t>(image.Width()), false);
    for (int y = band.top; y <= band.bottom; ++y)
        for (int x = image.X(); x < image.X() + image.Width(); ++x)
            if (image.At(x, y) == colour)
                filled[static_cast<size_t>(x - image.X())] = true;
    int marks = 0, blank = gap + 1;
    for (const bool on : filled) {
        if (on && blank > gap)
            ++marks;
        blank = on ? 0 : blank + 1;
    }
    return marks;
}

TEST(SyncRulesDialogJourney, EveryStateRowShowsThePictureOfItsTwoFiles)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    BuildTree(desktop.Home() + "/L", {TreeFile("a.txt", "a\n")});
    BuildTree(desktop.Home() + "/R", {TreeFile("a.txt", "b\n")});
    ASSERT_TRUE(desktop.Start({"-s", desktop.Home() + "/L", desktop.Home() + "/R"}));
    desktop.Click(kCustomizeX, kCustomizeY);
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] { return desktop.ActiveTitle() == "Rule Customization"; }, std::chrono::seconds(20)))
        << "no rules dialog";
    // The dialog is drawn once its rows show the newer file's marks.
    DesktopProgram::WaitFor(
        [&] { return MarkBandsOf(desktop.GrabActiveWindow(), kNewer).size() == 2; },
        std::chrono::seconds(20));
    const ScreenImage dialog = desktop.GrabActiveWindow();
    ASSERT_FALSE(dialog.Empty());
    desktop.Shot(std::string(::testing::TempDir()) + "/sync-rules-dialog.png");

    // Newer | Older, then Older | Newer: orange beside blue, then blue beside orange.
    const std::vector<MarkBand> newer = MarkBandsOf(dialog, kNewer);
    const std::vector<MarkBand> older = MarkBandsOf(dialog, kOlder);
    ASSERT_EQ(newer.size(), 2u) << "the newer file's mark is not in two rows";
    ASSERT_EQ(older.size(), 2u) << "the older file's mark is not in two rows";
    EXPECT_LT(newer[0].right, older[0].left) << "Newer | Older: the newer file is not left";
    EXPECT_LT(older[1].right, newer[1].left) << "Older | Newer: the older file is not left";
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(MarksIn(dialog, newer[row], kNewer), 1);
        EXPECT_EQ(MarksIn(dialog, older[row], kOlder), 1);
    }
    // STCD | STCD and Identical: two marks each, in rows below.
    const std::vector<MarkBand> sameTime = MarkBandsOf(dialog, kSameTime);
    const std::vector<MarkBand> equal = MarkBandsOf(dialog, kEqual);
    ASSERT_EQ(sameTime.size(), 1u);
    ASSERT_EQ(equal.size(), 1u);
    EXPECT_EQ(MarksIn(dialog, sameTime[0], kSameTime), 2);
    EXPECT_EQ(MarksIn(dialog, equal[0], kEqual), 2);
    EXPECT_LT(newer[0].bottom, newer[1].top);
    EXPECT_LT(newer[1].bottom, sameTime[0].top);
    EXPECT_LT(sameTime[0].bottom, equal[0].top);
    // One column of pictures, left of the action boxes in the dialog's left half.
    for (const MarkBand& band : {newer[0], newer[1], older[0], older[1], sameTime[0], equal[0]}) {
        EXPECT_GT(band.left, dialog.X() + 60) << "no label before the picture";
        EXPECT_LT(band.right, dialog.X() + dialog.Width() / 2)
            << "the picture is not before the boxes";
    }
    EXPECT_LT(std::max(newer[0].left, older[1].left) - std::min(newer[0].left, older[1].left), 4)
        << "the pictures are not in one column";
}

} // namespace
