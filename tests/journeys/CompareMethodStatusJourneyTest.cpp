// The status bar names the compare method that judged a folder window's rows, so a
// pair of equal bytes shown as older and newer says why.
#include "FolderWindowScreen.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

namespace {

struct MethodCase
{
    const char* name;
    std::vector<std::string> options;
    const char* status;
};

void PrintTo(const MethodCase& c, std::ostream* os)
{
    *os << c.name;
}

const MethodCase kMethods[] = {
    {"Default", {}, "Different | Compare method: Basic (size and date only)"},
    {"Full", {"-dmf"}, "Matching | Compare method: Full (byte-by-byte)"},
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
    const std::string status = Status();
    EXPECT_NE(status.find(GetParam().status), std::string::npos) << status;
}

INSTANTIATE_TEST_SUITE_P(FolderWindow, CompareMethodStatus, ::testing::ValuesIn(kMethods),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
