// The commands the catch-all row says are not available yet: each waits for a part of
// the program still to come, the rows are found by id, and the commands that text and
// binary sessions carry out themselves wait in folder sessions only.
#include "mainframe/PendingCommands.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(PendingCommands, EachIsACommandWaitingForAPartStillToCome)
{
    const std::set<std::string> parts = {
        "folders",         "synchronisation", "reports and printing",
        "find duplicates", "side panes",      "remote files"};
    int previous = 0;
    for (const zdxPendingCommand& command : PendingCommands()) {
        SCOPED_TRACE(command.id);
        EXPECT_GT(command.id, previous) << "in id order, each once";
        previous = command.id;
        EXPECT_TRUE(command.id > 30000 && command.id < 30824) << "a catalogue command";
        EXPECT_EQ(parts.count(command.waitsFor), 1u) << command.waitsFor;
        for (int mode : {0, 1, 2, 3, 4, 5, 6, 7}) {
            const bool folder = mode == 1 || mode == 2 || mode == 7;
            EXPECT_EQ(FindPendingCommand(command.id, mode) != nullptr,
                      folder || !command.folderSessionsOnly)
                << mode;
        }
    }
}

TEST(PendingCommands, CommandsOfBuiltPartsAndIdsWithoutAHandlerWaitForNothing)
{
    // Save As, Next Difference in a text session, a theme, a layout of three panes, an
    // id no handler takes, merges a binary session has none of, Find Duplicates, and
    // the merges and option commands of folder sessions.
    for (const auto& [id, mode] : {std::pair{30004, 3},
                                   {30017, 3},
                                   {30017, 5},
                                   {30290, 3},
                                   {30210, 4},
                                   {30809, 3},
                                   {30111, 5},
                                   {30111, 0},
                                   {30198, 0},
                                   {30111, 1},
                                   {30169, 2},
                                   {30108, 7},
                                   {30182, 1},
                                   {30152, 3},
                                   {30192, 1},
                                   {30777, 0},
                                   {30777, 1}})
        EXPECT_EQ(FindPendingCommand(id, mode), nullptr) << id << " in mode " << mode;
}

} // namespace
