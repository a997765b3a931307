#include "platform/ProcessLookup.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace {

void FakeProcess(const TempDir& root, const std::string& pid, const std::string& comm)
{
    ::mkdir(root.File(pid).c_str(), 0700);
    TempDir::WriteFile(root.File(pid) + "/comm", comm + "\n");
}

} // namespace

// A name is found when a process of exactly that name runs (the kernel keeps its first
// 15 bytes); letter case counts, and folders that are no process are passed over.
TEST(ProcessLookup, FindsARunningProgramByItsExactName)
{
    TempDir root;
    FakeProcess(root, "1", "init");
    FakeProcess(root, "4242", "Pellmark");
    FakeProcess(root, "self", "Impostor");
    FakeProcess(root, "77", "averyveryverylo");
    const struct
    {
        const char* name;
        bool found;
    } cases[] = {
        {"Pellmark", true},
        {"pellmark", false},
        {"Pell", false},
        {"Pellmark2", false},
        {"Impostor", false},
        {"", false},
        {"averyveryverylongname", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.found, zdPlatform::FindProcess(c.name, root.Path())) << c.name;
    EXPECT_FALSE(zdPlatform::FindProcess("init", root.File("missing")));
}

// The real process table holds this test program.
TEST(ProcessLookup, FindsThisProgram)
{
    std::ifstream self("/proc/self/comm");
    std::string name;
    ASSERT_TRUE(std::getline(self, name));
    EXPECT_TRUE(zdPlatform::FindProcess(name));
    EXPECT_FALSE(zdPlatform::FindProcess("x" + name));
}
