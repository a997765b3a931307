// The real program's quick check on real files prints "Same" where cmp -s finds the
// same bytes and "Different" where it does not, and ends with status 1 either way; a
// file that cannot be read is said on standard error with status 2. Also where a file's
// content looks binary (UTF-16) or a path is a folder, and without any window.
#include "Config/SettingsSandbox.h"
#include "FileVariants.h"
#include "RealPairs.h"
#include "platform/Process.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// A run that does not end within a minute is stopped (124).
zdPlatform::ProcessOutput QuickCheckRun(std::vector<std::string> argv)
{
    argv.insert(argv.begin(), {"/usr/bin/timeout", "60"});
    return zdPlatform::RunProcess(argv);
}

class ProgramQuickCheck : public ::testing::TestWithParam<RealPair>
{
protected:
    // The word printed, checked against cmp's answer; the status is 1 with either.
    std::string Check(const std::string& first, const std::string& second)
    {
        const zdPlatform::ProcessOutput ours =
            QuickCheckRun({ZD_PROGRAM_PATH, "-qc", first, second});
        const int cmp = QuickCheckRun({"/usr/bin/cmp", "-s", first, second}).exitStatus;
        EXPECT_EQ(ours.exitStatus, 1) << first << " " << second;
        EXPECT_EQ(ours.out, std::vector<std::string>{cmp == 0 ? "Same" : "Different"})
            << first << " " << second;
        return ours.out.empty() ? std::string() : ours.out.front();
    }

    // A file that cannot be read: no answer, its reason on standard error.
    void Unreadable(const std::string& first, const std::string& second)
    {
        const zdPlatform::ProcessOutput ours =
            QuickCheckRun({ZD_PROGRAM_PATH, "-qc", first, second});
        EXPECT_EQ(ours.exitStatus, 2) << second;
        EXPECT_TRUE(ours.out.empty()) << ours.out.front();
        EXPECT_FALSE(ours.err.empty()) << second;
    }

    SettingsSandbox sandbox;
    TempDir files;
};

TEST_P(ProgramQuickCheck, PrintsCmpsAnswerAndEndsWithStatusOne)
{
    const std::string firstText = DataFile(GetParam().first);
    const std::string a = files.File("a");
    const std::string b = files.File("b");
    const std::string copy = files.File("copy");
    const std::string wide = files.File("wide");
    TempDir::WriteFile(a, firstText);
    TempDir::WriteFile(b, DataFile(GetParam().second));
    TempDir::WriteFile(copy, firstText);
    TempDir::WriteFile(wide, Encode(kFileVariants[4], firstText));
    EXPECT_EQ(Check(a, b), "Different");
    EXPECT_EQ(Check(a, copy), "Same");
    EXPECT_EQ(Check(a, wide), "Different");
    EXPECT_EQ(Check(wide, a), "Different");
    EXPECT_EQ(Check(wide, wide), "Same");
    Unreadable(a, files.File("missing"));
    Unreadable(a, files.Path());
}

INSTANTIATE_TEST_SUITE_P(Pairs, ProgramQuickCheck, ::testing::ValuesIn(kRealPairs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
