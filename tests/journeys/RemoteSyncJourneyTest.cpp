// Synchronisations of a local tree with a folder on a server, made as a person makes
// them: a synchronisation session, the server's address typed as its right side, a rule
// set chosen in the sync bar's list, Start Sync, its question answered with Alt+Y. Both
// trees must then hold what rsync, run with the options the rule set means, leaves in
// two local copies of them (diff -rq --no-dereference).
#include "journeys/FileTimes.h"
#include "journeys/MainWindowPlaces.h"
#include "journeys/RemoteFolderSide.h"
#include "support/FolderDifferences.h"
#include "support/ProgramOutput.h"

#include <ctime>
#include <gtest/gtest.h>

namespace {

// Times of yesterday, with seconds a listing to the minute would drop.
const int64_t kSyncTime = (std::time(nullptr) - 86400) / 60 * 60 + 17;

// Nested trees with folders on one side only two levels down, pairs newer on either
// side, and names a shell would misread.
void BuildServedPair(const std::string& local, const std::string& served)
{
    BuildTree(local,
              {TreeFile("same.txt", "same", kSyncTime), TreeFile("-top only left", "t", kSyncTime),
               TreeFile("with space/-dash/newer", "left is newer", kSyncTime + 600),
               TreeFile("with space/-dash/older", "left old", kSyncTime),
               TreeFile("a/keep", "kept", kSyncTime),
               TreeFile("a/b/only left dir/inner/f", "deep left", kSyncTime),
               TreeFile("a/b/newer deep", "left newer deep", kSyncTime + 300)});
    BuildTree(served, {TreeFile("same.txt", "same", kSyncTime),
                       TreeFile("with space/-dash/newer", "right old", kSyncTime),
                       TreeFile("with space/-dash/older", "right is newer", kSyncTime + 600),
                       TreeFile("a/keep", "kept", kSyncTime),
                       TreeFile("a/b/-lead only right", "r", kSyncTime),
                       TreeFile("a/b/only right dir/x/y", "deep right", kSyncTime),
                       TreeFile("a/b/newer deep", "right old deep", kSyncTime)});
}

std::string RsyncRun(std::vector<std::string> options, const std::string& from,
                     const std::string& to)
{
    options.insert(options.begin(), "rsync");
    options.push_back(from + "/");
    options.push_back(to + "/");
    return ProgramOutput(options);
}

struct ServedRuleSet
{
    const char* name;
    int position; // in the rule set list
    // rsync runs (from the local tree or from the server's) that mean the set.
    std::vector<std::pair<bool, std::vector<std::string>>> rsync;
};

void PrintTo(const ServedRuleSet& c, std::ostream* os)
{
    *os << c.name;
}

const ServedRuleSet kServedRuleSets[] = {
    {"UpdateLeftToRight", 0, {{true, {"-rtu", "--delete"}}}},
    {"UpdateRightToLeft", 1, {{false, {"-rtu", "--delete"}}}},
    {"Bidirectional", 2, {{true, {"-rtu"}}, {false, {"-rtu"}}}},
    {"NewerLeftToRight", 3, {{true, {"-rtu", "--existing"}}}},
    {"NewerRightToLeft", 4, {{false, {"-rtu", "--existing"}}}},
};

class RemoteSyncJourney : public ::testing::TestWithParam<ServedRuleSet>
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    DesktopProgram desktop;
    std::string left = desktop.Home() + "/L";
};

TEST_P(RemoteSyncJourney, BothTreesEndAsRsyncLeavesTheirLocalCopies)
{
    RemoteSite site(desktop);
    site.TrustSftpHostKeys();
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Sftp, "sync server")}));
    const std::string served = site.User().Home() + "/served tree";
    BuildServedPair(left, served);
    desktop.Tool({"chown", "-R", site.User().Name() + ":", served});
    const std::string rsyncLeft = desktop.Home() + "/rsync L";
    const std::string rsyncRight = desktop.Home() + "/rsync R";
    ASSERT_NE(ProgramOutput({"cp", "-a", left, rsyncLeft}), "<failed>");
    ASSERT_NE(ProgramOutput({"cp", "-a", served, rsyncRight}), "<failed>");
    for (const auto& [fromLeft, options] : GetParam().rsync)
        ASSERT_NE(fromLeft ? RsyncRun(options, rsyncLeft, rsyncRight)
                           : RsyncRun(options, rsyncRight, rsyncLeft),
                  "<failed>");
    ASSERT_NE(FolderDifferences(left, rsyncLeft) + FolderDifferences(served, rsyncRight), "");

    ASSERT_TRUE(OpenWithServerSide(desktop, site, {"-s"}, left,
                                   ServerFolderUrl(site, RemoteSite::Login::Sftp, served)));
    desktop.Click(kRuleListX, kRuleListY);
    for (int i = 0; i < GetParam().position; ++i)
        desktop.Keys({"Down"});
    desktop.Keys({"Return"});
    desktop.Click(kStartSyncX, kStartSyncY);
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no question";
    desktop.Keys({"alt+y"});
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Shot(std::string(::testing::TempDir()) + "/remote-sync-" + GetParam().name + ".png");
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "a box after a clean run";
    // The run goes on after its question closes.
    DesktopProgram::WaitFor(
        [&] {
            return FolderDifferences(left, rsyncLeft).empty() &&
                   FolderDifferences(served, rsyncRight).empty();
        },
        std::chrono::seconds(20));
    EXPECT_EQ(FolderDifferences(left, rsyncLeft), "");
    EXPECT_EQ(FolderDifferences(served, rsyncRight), "");
    // A copied file keeps its source's time, as rsync -t keeps it.
    EXPECT_EQ(FileTimes(served), FileTimes(rsyncRight));
    EXPECT_EQ(FileTimes(left), FileTimes(rsyncLeft));
}

INSTANTIATE_TEST_SUITE_P(BuiltInSets, RemoteSyncJourney, ::testing::ValuesIn(kServedRuleSets),
                         [](const auto& info) { return std::string(info.param.name); });

// The sync bar's progress on the screen: of the bar's columns (its light trough and its
// blue fill), the share that shows the fill.
double ShownProgress(DesktopProgram& desktop)
{
    constexpr int kBarX = 740, kBarY = 748, kBarWidth = 230, kBarHeight = 11;
    const ScreenImage bar = desktop.Grab(kBarX, kBarY, kBarWidth, kBarHeight);
    int filled = 0, empty = 0;
    for (int x = kBarX; x < kBarX + kBarWidth; ++x) {
        bool blue = false, light = false;
        for (int y = kBarY; y < kBarY + kBarHeight; ++y) {
            const unsigned long rgb = bar.At(x, y);
            const unsigned r = rgb >> 16, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
            blue |= b > 0xA0 && r < 0x60;
            light |= r > 0xC0 && g > 0xC0 && b > 0xC0;
        }
        filled += blue;
        empty += light && !blue;
    }
    return filled + empty ? double(filled) / (filled + empty) : 0;
}

// A run of many copies to a server goes as one request at its end: once it has done,
// the sync bar's progress shows full, not where the first copy left it.
TEST(RemoteSyncProgressJourney, TheProgressIsFullOnceTheRunToAServerEnded)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    RemoteSite site(desktop);
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Ftp, "sync server")}));
    const std::string left = desktop.Home() + "/L";
    const std::string served = site.User().Home() + "/served";
    std::vector<TreeEntry> files;
    for (int i = 0; i < 40; ++i)
        files.push_back(TreeFile("n" + std::to_string(i) + ".txt", "file " + std::to_string(i)));
    BuildTree(left, files);
    BuildTree(served, {});
    desktop.Tool({"chown", "-R", site.User().Name() + ":", served});
    ASSERT_TRUE(OpenWithServerSide(desktop, site, {"-s"}, left,
                                   ServerFolderUrl(site, RemoteSite::Login::Ftp, served)));
    ASSERT_LT(ShownProgress(desktop), 0.05);
    desktop.Click(kStartSyncX, kStartSyncY);
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no question";
    desktop.Keys({"alt+y"});
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return TempDir::Names(served).size() == 40; },
                                        std::chrono::seconds(60)));
    ASSERT_TRUE(desktop.WaitSettled());
    double shown = 0;
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] {
            shown = ShownProgress(desktop);
            return shown > 0.95;
        },
        std::chrono::seconds(10)))
        << shown;
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/remote-sync-progress.png");
}

} // namespace
