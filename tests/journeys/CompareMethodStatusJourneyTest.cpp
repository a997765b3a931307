// The status bar says what the compare method that judged a folder window's rows found,
// in its result word alone: a pair of equal bytes a day apart differs by size and date
// and matches byte by byte.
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
    {"Default", {}, "Different"},
    {"Full", {"-dmf"}, "Matching"},
};

class CompareMethodStatus : public FolderWindow, public ::testing::WithParamInterface<MethodCase>
{
};

// A licence file copied into two checkouts a day apart: its bytes are equal, its
// times are not.
TEST_P(CompareMethodStatus, TheStatusBarSaysWhatTheMethodFound)
{
    BuildTree(left, {TreeFile("COPYING", kLicence, kTreeTime)});
    BuildTree(right, {TreeFile("COPYING", kLicence, kTreeTime + 86400)});
    Open(GetParam().options);
    const std::string status = Status();
    EXPECT_NE(status.find(GetParam().status), std::string::npos) << status;
    EXPECT_EQ(status.find("Compare method"), std::string::npos) << status;
}

INSTANTIATE_TEST_SUITE_P(FolderWindow, CompareMethodStatus, ::testing::ValuesIn(kMethods),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
