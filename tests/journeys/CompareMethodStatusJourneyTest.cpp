// The status bar names the compare method that judged a folder window's rows after the
// run's closing word, so a pair of equal bytes shown as older and newer says why, and
// gives the result's word in its result field.
#include "FolderWindowScreen.h"
#include "support/FolderTree.h"
#include "support/ReadingWaits.h"

#include <gtest/gtest.h>

namespace {

struct MethodCase
{
    const char* name;
    std::vector<std::string> options;
    const char* result;
    const char* method;
};

void PrintTo(const MethodCase& c, std::ostream* os)
{
    *os << c.name;
}

const MethodCase kMethods[] = {
    {"Default", {}, "Different", "Complete | Compare method: Basic (size and date only)"},
    {"Full", {"-dmf"}, "Matching", "Complete | Compare method: Full (byte-by-byte)"},
};

class CompareMethodStatus : public FolderWindow, public ::testing::WithParamInterface<MethodCase>
{
};

// A licence file copied into two checkouts a day apart: its bytes are equal, its
// times are not.
TEST_P(CompareMethodStatus, TheStatusBarNamesTheMethodThatJudgedTheRows)
{
    BuildTree(left, {TreeFile("COPYING", kLicence, kTreeTime)});
    BuildTree(right, {TreeFile("COPYING", kLicence, kTreeTime + 86400)});
    Open(GetParam().options);
    std::string status;
    EXPECT_TRUE(WaitUntilReads([&] { return Status(); }, GetParam().method, status)) << status;
    EXPECT_NE(status.find(GetParam().result), std::string::npos) << status;
}

INSTANTIATE_TEST_SUITE_P(FolderWindow, CompareMethodStatus, ::testing::ValuesIn(kMethods),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
