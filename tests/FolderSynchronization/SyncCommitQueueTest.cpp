/*
 * Drives the queue that commits copies and other work on several threads and hands the outcomes
 * back in the order the entries were added. The tests add entries directly or through
 * BatchedCommits, then call Hand, which passes each outcome to a finish callback that collects it.
 * Work shares its records under a mutex. The later tests check that a batch names its copies only
 * after the flush of their volume, and which volumes can be flushed that way. Most tests also look
 * at the target folder, where a copy must be whole or absent and no temporary file may stay.
 */
#include "FolderSynchronization/SyncCommitQueue.h"
#include "FolderSynchronization/BatchedCommits.h"
#include "FolderSynchronization/SyncCopyBatch.h"
#include "platform/VolumeFlush.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <unistd.h>

using zdPlatform::ConfinedFolder;
using zdPlatform::EntryKind;
using zdPlatform::StagedCopy;
using zdPlatform::StepError;

namespace {

// Gives one path per line, each ended by a newline, and an empty string when there is no temporary
// file. Callers compare with the empty string or cut off that last newline.
std::string Temporaries(const std::string& folder)
{
    return ProgramOutput({"find", folder, "-name", ".zd-*"});
}

// Fills in the path alone. The result is settled later, by the queue or by a test that adds an
// entry already settled.
SyncEntryOutcome Outcome(int i)
{
    SyncEntryOutcome outcome;
    outcome.path = "f" + std::to_string(i);
    return outcome;
}

// count files "f<i>" of distinct contents in a source folder, and an empty target.
struct Folders
{
    // Members are initialised in the order they are declared, so dir has to stay first: both paths
    // below are made from it.
    TempDir dir;
    std::string sourcePath = dir.File("s");
    std::string targetPath = dir.File("t");
    ConfinedFolder source;
    std::shared_ptr<ConfinedFolder> target = std::make_shared<ConfinedFolder>();

    explicit Folders(int count)
    {
        std::vector<TreeEntry> files;
        for (int i = 0; i < count; ++i)
            files.push_back(TreeFile("f" + std::to_string(i), "contents " + std::to_string(i)));
        // The trees must be on the disk before OpenRoot, which opens them as existing folders.
        BuildTree(sourcePath, files);
        BuildTree(targetPath, {});
        source.OpenRoot(sourcePath, nullptr);
        target->OpenRoot(targetPath, nullptr);
    }

    // Has to agree with what the constructor wrote, as the copy is staged on the strength of these
    // facts. File 12 holds "contents 12", so its size is 11.
    zdPlatform::ItemFacts Facts(int i) const
    {
        return {EntryKind::File, ("contents " + std::to_string(i)).size(), kTreeTime * 1000};
    }

    // Stages a copy outside any queue, for tests that pass it on by hand. A failure is reported
    // here but the empty copy is still returned, so the test goes on.
    StagedCopy Stage(int i)
    {
        StagedCopy staged;
        StepError error;
        EXPECT_TRUE(
            zdPlatform::StageCopy(source, "f" + std::to_string(i), Facts(i), target, staged, error))
            << error.Text();
        return staged;
    }

    // The copy of f<i> as a run adds it; before is its last look at the target.
    void AddCopy(
        BatchedCommits& commits, int i,
        BatchedCommits::Check before = [](StepError&) { return true; })
    {
        // The staging function keeps this pointer, so the Folders object has to outlive the
        // commits and the queue. The tests declare it before both, and it is therefore destroyed
        // after them.
        commits.AddCopy(
            i, Outcome(i),
            [this, i](StagedCopy& staged, StepError& error) {
                return zdPlatform::StageCopy(source, "f" + std::to_string(i), Facts(i), target,
                                             staged, error);
            },
            Facts(i).size, std::move(before));
    }
};

} // namespace

TEST(SyncCommitQueue, OutcomesComeBackInTheOrderAddedWithEachCommitsResult)
{
    Folders f(60);
    std::vector<std::pair<size_t, SyncEntryOutcome>> handed;
    const SyncCommitQueue::Finish finish = [&handed](size_t entry, const SyncEntryOutcome& o) {
        handed.emplace_back(entry, o);
    };
    SyncCommitQueue queue;
    // Each copy syncs itself and goes to the queue at once.
    BatchedCommits commits(queue, finish, 1000, uint64_t{1} << 28, false);
    // The first copy loses its temporary file before its commit: the commit fails.
    std::string lost;
    // Entry 0 is staged normally, and then its last look at the target deletes the temporary file
    // and still answers yes. The commit goes ahead and finds nothing to put in place.
    commits.AddCopy(
        0, Outcome(0),
        [&f, &lost](StagedCopy& staged, StepError&) {
            // Relies on entry 0 being the only copy staged so far: find then reports a single
            // path, and cutting its newline gives the name to unlink.
            staged = f.Stage(0);
            lost = Temporaries(f.targetPath);
            return true;
        },
        f.Facts(0).size,
        [&lost](StepError&) { return ::unlink(lost.substr(0, lost.size() - 1).c_str()) == 0; });
    for (int i = 1; i < 60; ++i) {
        // Entries 7, 14 and so on up to 56 are settled without any work. They must still wait for
        // their turn behind copies that are not finished.
        if (i % 7 == 0) {
            SyncEntryOutcome skipped = Outcome(i);
            skipped.result = SyncEntryOutcome::Skipped;
            commits.AddSettled(i, skipped);
        } else {
            f.AddCopy(commits, i);
        }
    }
    commits.Seal();
    queue.Hand(SyncCommitQueue::Until::All, finish);

    ASSERT_EQ(handed.size(), 60u);
    for (size_t i = 0; i < handed.size(); ++i) {
        const auto& [entry, outcome] = handed[i];
        EXPECT_EQ(entry, i);
        EXPECT_EQ(outcome.path, "f" + std::to_string(i));
        // The test for 0 has to come first, because 0 is divisible by 7 too. Of the 60 entries one
        // fails, eight are skipped and 51 are done.
        const SyncEntryOutcome::Result expected = i == 0       ? SyncEntryOutcome::Failed
                                                  : i % 7 == 0 ? SyncEntryOutcome::Skipped
                                                               : SyncEntryOutcome::Done;
        EXPECT_EQ(outcome.result, expected) << i;
        const bool copied = expected == SyncEntryOutcome::Done;
        EXPECT_EQ(TempDir::Exists(f.targetPath + "/f" + std::to_string(i)), copied) << i;
        if (copied)
            EXPECT_EQ(TempDir::ReadFile(f.targetPath + "/f" + std::to_string(i)),
                      "contents " + std::to_string(i));
    }
    // The text of an error is its step and its reason joined by a colon and a space.
    EXPECT_EQ(handed[0].second.error.Text(), "put f0 in place: vanished");
    EXPECT_EQ(Temporaries(f.targetPath), "");
}

TEST(SyncCommitQueue, NoMoreThanTheWindowWaitAfterRoom)
{
    Folders f(30);
    size_t handed = 0;
    const SyncCommitQueue::Finish finish = [&handed](size_t, const SyncEntryOutcome&) { ++handed; };
    SyncCommitQueue queue(2, 4);
    BatchedCommits commits(queue, finish, 1000, uint64_t{1} << 28, false);
    for (int i = 0; i < 30; ++i) {
        f.AddCopy(commits, i);
        // The loop never calls Hand, so adding a copy must itself hand over finished entries once
        // the window of 4 is full. After i = 9 ten entries are in, so at least six must have been
        // handed. The 4 stands on the left because both sides are unsigned and a subtraction could
        // wrap.
        EXPECT_GE(handed + 4, static_cast<size_t>(i + 1));
    }
    queue.Hand(SyncCommitQueue::Until::All, finish);
    EXPECT_EQ(handed, 30u);
}

TEST(SyncCommitQueue, CopiesNotCommittedWhenTheQueueEndsLeaveNothingBehind)
{
    Folders f(40);
    {
        // The window of 64 is larger than the 40 copies, so adding them never has to wait for
        // room, and nothing calls Hand. The closing brace destroys commits first and then the
        // queue, with any number of copies still uncommitted.
        SyncCommitQueue queue(1, 64);
        BatchedCommits commits(
            queue, [](size_t, const SyncEntryOutcome&) {}, 1000, uint64_t{1} << 28, false);
        for (int i = 0; i < 40; ++i)
            f.AddCopy(commits, i);
    }
    EXPECT_EQ(Temporaries(f.targetPath), "");
    // Each file is there whole or not at all.
    for (int i = 0; i < 40; ++i) {
        const std::string path = f.targetPath + "/f" + std::to_string(i);
        // How many commits got through depends on timing, so both states are accepted; a file with
        // part of its contents is not.
        if (TempDir::Exists(path))
            EXPECT_EQ(TempDir::ReadFile(path), "contents " + std::to_string(i));
    }
}

// Work told to wait for the earlier starts only once every entry added before it has
// ended, while later work goes on around it; failures come back in their places.
TEST(SyncCommitQueue, WorkAfterTheEarlierWaitsForItAndFailuresKeepTheirPlaces)
{
    std::mutex lock;
    std::set<size_t> ended;
    std::vector<std::string> wrong;
    SyncCommitQueue queue(4, 16);
    std::vector<std::pair<size_t, SyncEntryOutcome>> handed;
    const SyncCommitQueue::Finish finish = [&handed](size_t entry, const SyncEntryOutcome& o) {
        handed.emplace_back(entry, o);
    };
    for (size_t i = 0; i < 60; ++i) {
        // True for 9, 19 and so on up to 59.
        const bool afterEarlier = i % 10 == 9;
        queue.AddWork(
            i, Outcome(static_cast<int>(i)),
            [&, i, afterEarlier](StepError& error) {
                // This guard ends with its block, before the same mutex is taken again below. A
                // std::mutex must not be locked twice by one thread, so the two must not overlap.
                if (afterEarlier) {
                    std::lock_guard<std::mutex> guard(lock);
                    for (size_t earlier = 0; earlier < i; ++earlier)
                        if (!ended.count(earlier))
                            wrong.push_back(std::to_string(i) + " before " +
                                            std::to_string(earlier));
                } else {
                    // Uneven lengths, so later work overtakes earlier work.
                    std::this_thread::sleep_for(std::chrono::microseconds(i % 4 * 300));
                }
                // Recorded as the last act of the work, after the sleep, so that an entry missing
                // from the set really has not finished.
                std::lock_guard<std::mutex> guard(lock);
                ended.insert(i);
                error = StepError{"work " + std::to_string(i), "planted"};
                // Fails 3, 10, 17 and so on up to 59. A failed entry counts as ended for those
                // that wait: 9 has to start although 3 failed. Entry 59 both waits and fails.
                return i % 7 != 3;
            },
            afterEarlier);
        // Called after each addition, so finished entries are handed over while others are still
        // running.
        queue.Hand(SyncCommitQueue::Until::Room, finish);
    }
    queue.Hand(SyncCommitQueue::Until::All, finish);
    EXPECT_EQ(wrong, std::vector<std::string>{});
    ASSERT_EQ(handed.size(), 60u);
    for (size_t i = 0; i < handed.size(); ++i) {
        EXPECT_EQ(handed[i].first, i);
        EXPECT_EQ(handed[i].second.result,
                  i % 7 == 3 ? SyncEntryOutcome::Failed : SyncEntryOutcome::Done);
        if (i % 7 == 3)
            EXPECT_EQ(handed[i].second.error.Text(), "work " + std::to_string(i) + ": planted");
    }
}

// Work after a number (a folder after what was in it) starts once the entries from
// that number on have ended, while an entry before them (a folder elsewhere) still runs.
TEST(SyncCommitQueue, WorkAfterANumberWaitsForTheEntriesFromItOnOnly)
{
    std::mutex lock;
    std::condition_variable changed;
    bool released = false;
    std::set<size_t> ended;
    std::string wrong;
    SyncCommitQueue queue(4, 64);
    std::vector<std::pair<size_t, SyncEntryOutcome>> handed;
    const SyncCommitQueue::Finish finish = [&handed](size_t entry, const SyncEntryOutcome& o) {
        handed.emplace_back(entry, o);
    };
    // Entry 0 ends only once the work after 1-5 has run (or fails after a long while).
    queue.AddWork(
        0, Outcome(0),
        [&](StepError&) {
            // Waiting gives up the mutex, so the other entries can record themselves meanwhile. If
            // entry 6 wrongly waited for this one, neither could finish; the time limit turns that
            // into a failed outcome instead of a hang.
            std::unique_lock<std::mutex> hold(lock);
            const bool came =
                changed.wait_for(hold, std::chrono::seconds(30), [&] { return released; });
            ended.insert(0);
            return came;
        },
        false);
    // Must be read between entry 0 and entry 1. It is the number of entries added so far, 1, which
    // is also the number of the first entry to wait for.
    const uint64_t from = queue.Added();
    for (size_t i = 1; i <= 5; ++i)
        queue.AddWork(
            i, Outcome(static_cast<int>(i)),
            [&, i](StepError&) {
                std::this_thread::sleep_for(std::chrono::microseconds(i % 3 * 300));
                std::lock_guard<std::mutex> hold(lock);
                ended.insert(i);
                return true;
            },
            false);
    queue.AddWorkAfter(
        6, Outcome(6),
        [&](StepError&) {
            std::lock_guard<std::mutex> hold(lock);
            // Entry 0 must be missing from the set and 1 to 5 must be in it; whatever differs is
            // written down by number.
            for (size_t i = 0; i <= 5; ++i)
                if (ended.count(i) != (i > 0 ? 1u : 0u))
                    wrong += std::to_string(i) + (i > 0 ? " not ended; " : " ended; ");
            // Set under the mutex that the waiting entry holds while it tests the flag, so the
            // wake-up cannot fall between its test and its wait.
            released = true;
            changed.notify_all();
            return true;
        },
        from);
    queue.Hand(SyncCommitQueue::Until::All, finish);
    EXPECT_EQ(from, 1u);
    EXPECT_EQ(wrong, "");
    ASSERT_EQ(handed.size(), 7u);
    // Entry 0 ends after entry 6 has run, yet it must be handed first.
    for (size_t i = 0; i < handed.size(); ++i) {
        EXPECT_EQ(handed[i].first, i);
        EXPECT_EQ(handed[i].second.result, SyncEntryOutcome::Done) << i;
    }
}

// A batch's copies are named only after the flush of their volume, and only when it
// succeeded; a failed flush fails every copy with its reason and names none of them.
TEST(SyncCopyBatch, CopiesAreNamedOnlyAfterAFlushThatSucceeded)
{
    for (const bool flushes : {true, false}) {
        Folders f(30);
        std::string namedBeforeFlush;
        auto batch = std::make_shared<SyncCopyBatch>(0, [&](std::string& reason) {
            // Looks for final names at the moment of the flush. Temporary files begin with .zd-
            // and do not match f*.
            namedBeforeFlush = ProgramOutput({"find", f.targetPath, "-name", "f*"});
            reason = "Input/output error";
            return flushes;
        });
        SyncCommitQueue queue(4, 64);
        std::vector<SyncEntryOutcome> handed;
        const SyncCommitQueue::Finish finish = [&handed](size_t, const SyncEntryOutcome& o) {
            handed.push_back(o);
        };
        std::vector<SyncCommitQueue::Work> works(30);
        for (int i = 0; i < 30; ++i) {
            StepError error;
            // The last look at the target turns down f7.
            const auto before = [i](StepError& refused) {
                // The refusal is filled in for each copy, but it counts only where the function
                // answers no, for f7.
                refused = StepError{"replace f7", "the target changed"};
                return i != 7;
            };
            // Join takes over the staged copy and fills works[i] with its commit. The commits are
            // queued only after all 30 have joined.
            ASSERT_TRUE(batch->Join(f.Stage(i), before, works[i], error)) << error.Text();
        }
        // Sealed: the commits start.
        for (int i = 0; i < 30; ++i)
            queue.AddWork(i, Outcome(i), std::move(works[i]), false);
        // Gives up the test's own hold on the batch while queued commits may still be running.
        batch.reset();
        queue.Hand(SyncCommitQueue::Until::All, finish);

        EXPECT_EQ(namedBeforeFlush, "") << flushes;
        ASSERT_EQ(handed.size(), 30u);
        for (int i = 0; i < 30; ++i) {
            const std::string name = "f" + std::to_string(i);
            // f7 fails in both rounds, for different reasons: its refusal counts only after a good
            // flush, and after a failed one it carries the flush's reason like the others.
            const bool placed = flushes && i != 7;
            EXPECT_EQ(handed[i].result, placed ? SyncEntryOutcome::Done : SyncEntryOutcome::Failed)
                << name;
            EXPECT_EQ(TempDir::Exists(f.targetPath + "/" + name), placed) << name;
            if (!flushes)
                EXPECT_EQ(handed[i].error.Text(),
                          "write " + name + " to the disk: Input/output error");
        }
        if (flushes)
            EXPECT_EQ(handed[7].error.Text(), "replace f7: the target changed");
        EXPECT_EQ(Temporaries(f.targetPath), "");
    }
}

// A volume that flushes as a whole takes part; one whose sync may not reach a disk
// (here the kernel's process view) is refused, and its copies sync themselves.
TEST(VolumeFlush, OnlyVolumesThatFlushAsAWholeTakePart)
{
    TempDir dir;
    // The first case holds only where the temporary folder lies on a volume that VolumeFlush
    // accepts.
    const struct
    {
        std::string folder;
        bool takesPart;
    } cases[] = {{dir.Path(), true}, {"/proc", false}};
    for (const auto& c : cases) {
        ConfinedFolder folder;
        ASSERT_TRUE(folder.OpenRoot(c.folder, nullptr)) << c.folder;
        zdPlatform::VolumeFlush flush;
        EXPECT_EQ(flush.Begin(folder.Descriptor()), c.takesPart) << c.folder;
        std::string reason;
        // After a refused Begin, Flush must report failure too, and not pass for a flush that
        // happened.
        EXPECT_EQ(flush.Flush(reason), c.takesPart) << c.folder;
    }
}
