// Closing a folder session at any moment of a starting comparison: the start body
// starts the engine's workers while the close joins them, so the close must wait for
// the start body before it joins the workers it started. Each round ends (a wait
// that never ends fails the test by its time limit); the thread checker sees no race.
#include "folders/FolderEngineFixture.h"
#include "foldersession/FolderSessionHostFake.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace {

TEST(FolderCloseDuringRun, ClosingWhileAComparisonStartsEndsEveryWorker)
{
    TempDir dir;
    std::vector<TreeEntry> tree;
    for (int i = 0; i < 200; ++i)
        tree.push_back(TreeFile("d" + std::to_string(i % 7) + "/f" + std::to_string(i), "x"));
    BuildTree(dir.File("a"), tree);
    BuildTree(dir.File("b"), tree);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        auto session = std::make_unique<FolderSession>();
        session->host.paths[0] = PathText(dir.File("a"));
        session->host.paths[1] = PathText(dir.File("b"));
        ASSERT_TRUE(session->modes.Compare(0, 0, false));
        std::this_thread::sleep_for(std::chrono::microseconds(50 * (round % 10)));
        session->modes.Close();
        EXPECT_FALSE(session->modes.IsComparing());
    }
}

} // namespace
