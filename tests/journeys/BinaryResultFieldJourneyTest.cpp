// The status bar of a binary window, read as a person reads it after a comparison: the
// result field's word and, beside it, the one line of the summary that tells how it
// ended (the counts, the files identical, or the comparison cancelled at the large-file
// question), never one of the lines naming the files.
#include "journeys/DialogWords.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace binary_result_field {

struct Ending
{
    const char* name;
    std::size_t size;     // of both files: above 87,040 bytes a smart comparison asks first
    bool differ;          // the second file has one byte of its own
    const char* answer;   // the question's button, or null when none comes
    const char* expected; // the summary's line as the status bar reads, without blanks
    const char* word;     // the result field's, without blanks
};

class BinaryResultField : public ::testing::TestWithParam<Ending>
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    DesktopProgram desktop;
};

TEST_P(BinaryResultField, TellsHowTheComparisonEnded)
{
    const Ending& ending = GetParam();
    const std::string first = desktop.Home() + "/one.bin";
    const std::string second = desktop.Home() + "/two.bin";
    std::string bytes(ending.size, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 7 + 3) % 251);
    TempDir::WriteFile(first, bytes);
    if (ending.differ)
        bytes[100] = static_cast<char>(0xFF); // a byte the pattern never holds
    TempDir::WriteFile(second, bytes);

    ASSERT_TRUE(desktop.StartShowing(ending.answer ? 2 : 1, {"-x", first, second}))
        << desktop.Output();
    if (ending.answer) {
        ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "the question is not in front";
        ASSERT_TRUE(ClickDialogWord(desktop, ending.answer)) << "no " << ending.answer;
        ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the question stays";
    }
    EXPECT_TRUE(WaitStatusSummary(desktop, ending.expected)) << StatusSummary(desktop);
    EXPECT_NE(StatusSummary(desktop).find(ending.word), std::string::npos)
        << StatusSummary(desktop);
    EXPECT_EQ(StatusSummary(desktop).find("filename"), std::string::npos) << StatusSummary(desktop);
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/binary-result-field-" + ending.name +
                     ".png");
    desktop.Keys({"ctrl+q"});
    EXPECT_EQ(desktop.WaitExit(), 0) << desktop.Output();
}

INSTANTIATE_TEST_SUITE_P(
    BinaryResultFieldJourney, BinaryResultField,
    ::testing::Values(Ending{"Cancelled", 90 * 1024, true, "No", "Comparecancelled",
                             "Nothingtocompare"},
                      Ending{"Identical", 4096, false, nullptr, "Thefilesareidentical", "Matching"},
                      Ending{"Different", 90 * 1024, true, "Yes", "1:1Byte(s)diff", "Different"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace binary_result_field
