// The session properties of an open text session, applied to its window on real
// files: a change of the result compares again at once, what only the view shows is
// redrawn, with GNU diff as the oracle.
#include "EndToEndFixture.h"
#include "GnuDiff.h"

#include "sessions/PropertiesDialogDriver.h"

#include <string>

using namespace propertiesDriver;

namespace {

// Against kSecond, plain diff finds two blocks, 2c2 and 4,6c4,6. With case ignored only zeta and
// eta still differ, which leaves the single block 6c6, so the two results cannot be mistaken for
// each other.
const char* const kFirst = "alpha\nBeta\ngamma\ndelta\nEpsilon\nzeta\n";
const char* const kSecond = "alpha\nbeta\ngamma\nDELTA\nepsilon\neta\n";

class SessionProperties : public EndToEnd
{
protected:
    // Must run before first or second is used, since it fills both paths as well as opening the
    // window on them.
    zdxSessionPage& Open()
    {
        first = Put("first.txt", kFirst);
        second = Put("second.txt", kSecond);
        return Compared({first, second});
    }
    // The properties of the active session, edited by act.
    void Properties(std::function<void(zdxSessionProperties&)> act)
    {
        // The command has to be enabled before it is sent, and act is handed over first so that it
        // is in place when the dialog comes up.
        ASSERT_TRUE(Enabled(30067));
        WhenShown(std::move(act));
        Command(30067);
    }
    // Paths, not texts: GNU diff reads the same files as the window, so a test that rewrites one
    // also changes the expected result.
    std::string first, second;
};

TEST_F(SessionProperties, IgnoreCaseComparesAgainAtOnceAsDiffDashI)
{
    zdxSessionPage& page = Open();
    // Pins the case-sensitive result first, so the later status can only come from a new
    // comparison.
    ASSERT_EQ(Status(), PairStatus(1, CountsOf(GnuDiffHunks(first, second))));
    Properties([](zdxSessionProperties& d) {
        propertiesDriver::Click(d, 10316);
        propertiesDriver::Click(d, 10032);
    });
    ASSERT_TRUE(Finished(page));
    EXPECT_EQ(page.IgnoreOptions().m_ignoreCase, 1);
    EXPECT_EQ(Status(), PairStatus(1, CountsOf(GnuDiffHunks(first, second, {"-i"}))));
}

TEST_F(SessionProperties, ATabStopAloneRedrawsAndLeavesGoAlone)
{
    zdxSessionPage& page = Open();
    // Taken before the dialog opens, because the test asks for no change rather than for a
    // particular state.
    const bool goBefore = page.IsButtonGoEnabled();
    const wxString summary = page.DifferenceSummary();
    Properties([](zdxSessionProperties& d) {
        propertiesDriver::Type(d, 10418, "8");
        propertiesDriver::Click(d, 10031);
        // Once the change is applied, this button goes disabled again.
        EXPECT_FALSE(d.FindWindow(10031)->IsEnabled());
        propertiesDriver::Click(d, 10030); // Cancel after Apply keeps what was applied
    });
    EXPECT_EQ(page.Settings().tabStop, 8);
    EXPECT_EQ(page.IsButtonGoEnabled(), goBefore);
    // Checked without waiting for a comparison to finish: after a wait, one that had wrongly
    // started could be over and go unnoticed.
    EXPECT_FALSE(page.IsCompareRunning());
    EXPECT_EQ(page.DifferenceSummary(), summary);
}

TEST_F(SessionProperties, RelationalLinesComparesAgainAtOnce)
{
    zdxSessionPage& page = Open();
    // The click below toggles the option, so it must start switched off.
    ASSERT_FALSE(page.Session().relationLines);
    Properties([](zdxSessionProperties& d) {
        propertiesDriver::Click(d, 10306);
        propertiesDriver::Click(d, 10032);
    });
    EXPECT_TRUE(page.Session().relationLines);
    ASSERT_TRUE(Finished(page));
    // The expected counts come from diff without options: this setting leaves the counts of these
    // files as they were.
    EXPECT_EQ(Status(), PairStatus(1, CountsOf(GnuDiffHunks(first, second))));
}

// A path that differs only in letter case names another file: it is taken and
// compared at once.
TEST_F(SessionProperties, APathDifferingOnlyInCaseIsAnotherFile)
{
    zdxSessionPage& page = Open();
    // The two names need a file system that tells case apart; elsewhere the second Put would
    // overwrite the first file.
    const std::string upper = Put("Data.txt", kFirst);
    const std::string lower = Put("data.txt", "alpha\nBETA\ngamma\n");
    Properties([&](zdxSessionProperties& d) {
        propertiesDriver::Type(d, 10300, wxString::FromUTF8(upper));
        propertiesDriver::Click(d, 10032);
    });
    ASSERT_TRUE(Finished(page));
    ASSERT_EQ(Status(), PairStatus(1, CountsOf(GnuDiffHunks(upper, second))));
    // The upper-case path is now the current one, so this edit changes nothing but case. The
    // contents differ too: diff gives 2c2 and 3a4,6 here, against 2c2 and 4,6c4,6 before.
    Properties([&](zdxSessionProperties& d) {
        propertiesDriver::Type(d, 10300, wxString::FromUTF8(lower));
        propertiesDriver::Click(d, 10032);
    });
    ASSERT_TRUE(Finished(page));
    EXPECT_EQ(page.GetTextFile(1), wxString::FromUTF8(lower));
    EXPECT_EQ(Status(), PairStatus(1, CountsOf(GnuDiffHunks(lower, second))));
}

// OK and Run reads both files again and compares them.
TEST_F(SessionProperties, OkAndRunReadsTheFilesAgain)
{
    zdxSessionPage& page = Open();
    // Rewritten while the window still holds the old text. Diff now finds one block, 4,6d3, which
    // the status can match only if the file is read again.
    TempDir::WriteFile(second, "alpha\nBeta\ngamma\n");
    Properties([](zdxSessionProperties& d) { propertiesDriver::Click(d, 10383); });
    ASSERT_TRUE(Finished(page));
    EXPECT_EQ(PaneText(page, 2), "alpha\nBeta\ngamma\n");
    EXPECT_EQ(Status(), PairStatus(1, CountsOf(GnuDiffHunks(first, second))));
}

TEST_F(SessionProperties, ColumnRangesReadThroughTheRangeParser)
{
    zdxSessionPage& page = Open();
    Properties([](zdxSessionProperties& d) {
        propertiesDriver::Click(d, 10317);
        propertiesDriver::Type(d, 10318, "2-3;5");
        propertiesDriver::Click(d, 10032);
    });
    const stSessionSettings& s = page.Settings();
    // In "2-3;5" the semicolon parts the ranges, and a lone number becomes a range that starts and
    // ends on itself, here 5 to 5.
    EXPECT_EQ(s.columnRangeUse, 1);
    EXPECT_EQ(s.compareRanges[0].from, 2);
    EXPECT_EQ(s.compareRanges[0].to, 3);
    EXPECT_EQ(s.compareRanges[1].from, 5);
    EXPECT_EQ(s.compareRanges[1].to, 5);
    EXPECT_TRUE(Finished(page));
}

// A binary session's offsets turn decimal: drawn again, not compared.
TEST_F(SessionProperties, BinaryOffsetsTurnDecimal)
{
    // The literal is split because a hex escape takes in every hex digit after it, so \x04 would
    // swallow abcdef. The length counts both pieces, 4 + 6 bytes. The files differ at offsets 2
    // and 8.
    const std::string a = Put("a.bin", std::string("\x01\x02\x03\x04"
                                                   "abcdef",
                                                   10));
    const std::string b = Put("b.bin", std::string("\x01\x02\x09\x04"
                                                   "abcdXf",
                                                   10));
    zdxSessionPage& page = Compared({"-p", a, b});
    ASSERT_EQ(page.GetCompareMode(), 5);
    // The click flips whatever the setting was, so the test expects the opposite of this value,
    // not a fixed one.
    const bool decimal = page.Settings().decimalOffsets != 0;
    const bool goBefore = page.IsButtonGoEnabled();
    Properties([](zdxSessionProperties& d) {
        EXPECT_FALSE(d.FindWindow(10334)->IsEnabled()); // the method of an open session stays
        propertiesDriver::Click(d, 10336);
        propertiesDriver::Click(d, 10032);
    });
    EXPECT_EQ(page.Settings().decimalOffsets != 0, !decimal);
    EXPECT_FALSE(page.IsCompareRunning());
    EXPECT_EQ(page.IsButtonGoEnabled(), goBefore);
    EXPECT_EQ(page.GetCompareMode(), 5);
}

} // namespace
