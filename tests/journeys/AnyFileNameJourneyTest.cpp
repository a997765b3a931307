// Files whose names hold any byte a Linux name can hold, opened as a person opens them:
// named on the command line, and by a double click on their row of a folder comparison.
// Each time they are compared (the output window's summary, as its own Copy To
// Clipboard gives it, names both, their bytes that are not UTF-8 and their control
// characters escaped), and no box says a file cannot be opened.
#include "journeys/CopiedOutputWindow.h"
#include "journeys/StatusBarStop.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

namespace {

// The bytes from first to last that a name can hold ("/" left out).
std::string NameBytes(int first, int last)
{
    std::string bytes;
    for (int byte = first; byte <= last; ++byte)
        if (byte != '/')
            bytes += static_cast<char>(byte);
    return bytes;
}

struct NameCase
{
    const char* label;
    std::string name;  // the file's name on disk
    std::string shown; // the start of the name as the output window shows it (its
                       // whole bytes are many)
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.label;
}

const NameCase kNames[] = {
    {"ControlAndPrintable", "a" + NameBytes(0x01, 0x7F) + ".txt",
     "a\\x01\\x02\\x03\\x04\\x05\\x06\\x07\\x08\\t\\n\\x0B\\x0C\\r\\x0E\\x0F\\x10"},
    {"NotUtf8", "b" + NameBytes(0x80, 0xFF) + ".txt", "b\\x80\\x81\\x82\\x83\\x84\\x85"},
};

class AnyFileNameJourney : public ::testing::TestWithParam<NameCase>
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    // The comparison was made (the status bar tells its result) and is summed up for
    // both files, no box shown.
    void ExpectCompared(const std::string& folder1, const std::string& folder2)
    {
        std::string status;
        EXPECT_TRUE(WaitForStatusWords(desktop, "Block(s) diff", status)) << status;
        EXPECT_EQ(desktop.WindowCount(), 1u) << "a box was shown";
        const std::string output = CopiedOutputWindow(desktop);
        desktop.Keys({"Escape"});
        const std::string& start = GetParam().shown;
        EXPECT_NE(output.find("First file name: " + folder1 + "/" + start), std::string::npos)
            << output;
        EXPECT_NE(output.find("Second file name: " + folder2 + "/" + start), std::string::npos)
            << output;
        EXPECT_NE(output.find("1 block diff"), std::string::npos) << output;
    }

    DesktopProgram desktop;
};

} // namespace

TEST_P(AnyFileNameJourney, NamedOnTheCommandLine)
{
    const std::string left = desktop.Home() + "/left";
    const std::string right = desktop.Home() + "/right";
    ASSERT_EQ(::mkdir(left.c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(right.c_str(), 0700), 0);
    TempDir::WriteFile(left + "/" + GetParam().name, "one\ntwo\nthree\n");
    TempDir::WriteFile(right + "/" + GetParam().name, "one\nTWO\nthree\n");
    ASSERT_TRUE(desktop.Start({left + "/" + GetParam().name, right + "/" + GetParam().name}))
        << desktop.Output();
    ExpectCompared(left, right);
}

TEST_P(AnyFileNameJourney, OpenedFromItsFolderRow)
{
    const std::string left = desktop.Home() + "/left";
    const std::string right = desktop.Home() + "/right";
    ASSERT_EQ(::mkdir(left.c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(right.c_str(), 0700), 0);
    TempDir::WriteFile(left + "/" + GetParam().name, "one\ntwo\nthree\n");
    TempDir::WriteFile(right + "/" + GetParam().name, "one\nTWO\nthree\n");
    ASSERT_TRUE(desktop.Start({left, right})) << desktop.Output();
    std::string status;
    ASSERT_TRUE(WaitForStatusWords(desktop, "Number of lines", status)) << status;
    desktop.DoubleClick(330, 316); // the file's row, under the root's
    ExpectCompared(left, right);
}

INSTANTIATE_TEST_SUITE_P(Names, AnyFileNameJourney, ::testing::ValuesIn(kNames),
                         [](const ::testing::TestParamInfo<NameCase>& info) {
                             return std::string(info.param.label);
                         });
