// The real program's quick check on real files answers as cmp -s does: 0 for the
// same bytes, 1 for different ones, 2 when a file cannot be read; also where a file's
// content looks binary (UTF-16) or a path is a folder, and without any window.
#include "Config/SettingsSandbox.h"
#include "FileVariants.h"
#include "RealPairs.h"
#include "platform/Process.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// The exit status; a run that does not end within a minute is stopped (124).
int ExitOf(std::vector<std::string> argv)
{
    argv.insert(argv.begin(), {"/usr/bin/timeout", "60"});
    return zdPlatform::RunProcess(argv).exitStatus;
}

class ProgramQuickCheck : public ::testing::TestWithParam<RealPair>
{
protected:
    int Check(const std::string& first, const std::string& second)
    {
        const int ours = ExitOf({ZD_PROGRAM_PATH, "-qc", first, second});
        EXPECT_EQ(ours, ExitOf({"/usr/bin/cmp", "-s", first, second})) << first << " " << second;
        return ours;
    }

    SettingsSandbox sandbox;
    TempDir files;
};

TEST_P(ProgramQuickCheck, AnswersAsCmpDoes)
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
    EXPECT_EQ(Check(a, b), 1);
    EXPECT_EQ(Check(a, copy), 0);
    EXPECT_EQ(Check(a, wide), 1);
    EXPECT_EQ(Check(wide, a), 1);
    EXPECT_EQ(Check(wide, wide), 0);
    EXPECT_EQ(Check(a, files.File("missing")), 2);
    EXPECT_EQ(Check(a, files.Path()), 2);
}

INSTANTIATE_TEST_SUITE_P(Pairs, ProgramQuickCheck, ::testing::ValuesIn(kRealPairs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
