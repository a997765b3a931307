/*
 * Reads and writes folder options directly in the session settings handed to the constructor, so a
 * change made through one is seen in the other. Most calls take a mode: -1 leaves the choice to
 * the session's own mode, and another value can ask on behalf of a folder mode. Modes 1, 2 and 7
 * act as folder modes here. Under other modes the getters give fixed defaults and the setters
 * write nothing, except for the FMS and SMS compare methods, which take no mode.
 */
#include "comparewindow/model/SessionFolderOptions.h"

#include "sessions/SessionStringReader.h"
#include "sessions/SessionStringWriter.h"

#include <gtest/gtest.h>

TEST(SessionFolderOptions, OutsideAFolderSessionTheDefaultsHoldAndSettersChangeNothing)
{
    stSessionSettings settings;
    settings.mode = 3;
    SessionFolderOptions options(settings);
    options.SetStsDispl(7, -1);
    options.SetRememberColumnsWidths(0, -1);
    options.SetCRCMethodOnly(3, -1);
    options.SetFilterDirHide(33, -1);
    options.SetCompareMethod(2);
    EXPECT_EQ(options.GetStsDispl(-1), 2);
    EXPECT_EQ(options.GetRememberColumnsWidths(-1), 1);
    EXPECT_EQ(options.GetCRCMethodOnly(-1), -1);
    EXPECT_EQ(options.GetSyncColWidth(-1), 1);
    EXPECT_EQ(options.GetFilterDirHide(-1), 0);
    // The getters would give defaults even if a setter had written something, so the fields
    // themselves are checked as well.
    EXPECT_EQ(settings.hideFilter, 0);
    EXPECT_EQ(settings.folderCompareMethod, 0);
    // Stored values do not show through outside a folder session.
    settings.useCRC = 1;
    settings.ignoreFilter = "*.o";
    settings.textModeInResult = 1;
    options.SetDirCompMatchFilter("*.c", 1);
    EXPECT_EQ(options.GetUseCRC(-1), 0);
    EXPECT_EQ(options.GetDirCompIgnoreFilter(-1), "*.svn");
    EXPECT_EQ(options.GetDirCompMatchFilter(-1), "");
    EXPECT_EQ(options.GetTextModeCompareResultInDirMode(-1), 0);
    // Asking with mode 1, 2 or 7 brings out the stored values that -1 hid in this mode 3 session.
    EXPECT_EQ(options.GetUseCRC(1), 1);
    EXPECT_EQ(options.GetDirCompIgnoreFilter(2), "*.o");
    EXPECT_EQ(options.GetDirCompMatchFilter(7), "*.c");
    EXPECT_EQ(options.GetTextModeCompareResultInDirMode(1), 1);
    // The compare methods are the session's whatever its mode.
    options.SetFMSCompareMethod(1);
    options.SetSMSCompareMethod(2);
    EXPECT_EQ(options.GetFMSCompareMethod(), 1);
    EXPECT_EQ(options.GetSMSCompareMethod(), 2);
    settings.folderCompareMethod = 0;
    // A folder mode passed in answers for the session all the same.
    options.SetStsDispl(5, 7);
    // The 5 written for mode 7 is read back for mode 1, so both use one field. With -1 the
    // session's mode 3 decides again and the default 2 returns.
    EXPECT_EQ(options.GetStsDispl(1), 5);
    EXPECT_EQ(options.GetStsDispl(-1), 2);
}

TEST(SessionFolderOptions, TheHideBitsAreSetAndClearedOneByOne)
{
    stSessionSettings settings;
    settings.mode = 1;
    SessionFolderOptions options(settings);
    options.SetFilterDirHide(0x20, -1);
    options.SetFilterDirHideEx(0x01, true, -1);
    EXPECT_EQ(options.GetFilterDirHide(-1), 0x21);
    // Setting a bit twice must leave 0x21, and clearing it twice below must leave 0x20; a toggle
    // would fail both.
    options.SetFilterDirHideEx(0x01, true, -1);
    EXPECT_EQ(options.GetFilterDirHide(-1), 0x21);
    options.SetFilterDirHideEx(0x01, false, -1);
    options.SetFilterDirHideEx(0x01, false, -1);
    EXPECT_EQ(options.GetFilterDirHide(-1), 0x20);
}

TEST(SessionFolderOptions, WhatTheSessionStringKeepsComesBackFromIt)
{
    stSessionSettings settings;
    settings.mode = 2;
    SessionFolderOptions options(settings);
    // 342 is 0x156, which does not fit in one byte, so the string has to carry the bits above the
    // low eight too.
    options.SetFilterDirHide(342, -1);
    options.SetDisplayRootDir(1, -1);
    options.SetIgnoreTimestampDifferences(1, -1);
    options.SetDirCompIgnoreFilter("*.o;*.tmp", -1);
    options.SetTextModeCompareResultInDirMode(1, -1);
    options.SetUseCRC(1, -1);
    options.SetCompareMethod(2);
    stSessionSettings read;
    ASSERT_TRUE(ReadSessionString(WriteSessionString(settings), read));
    SessionFolderOptions back(read);
    // Asking with -1 also depends on the mode having come back: outside a folder mode the answer
    // would be the default 0.
    EXPECT_EQ(back.GetFilterDirHide(-1), 342);
    EXPECT_EQ(back.GetDisplayRootDir(-1), 1);
    EXPECT_EQ(back.GetIgnoreTimestampDifferences(-1), 1);
    EXPECT_EQ(read.ignoreFilter, "*.o;*.tmp");
    EXPECT_EQ(read.textModeInResult, 1);
    EXPECT_EQ(read.useCRC, 1);
    EXPECT_EQ(read.folderCompareMethod, 2);
}

// Modes 1 and 7 share a recursion flag, mode 2 has its own; the session's own mode 1
// wins over a mode 2 asked for.
TEST(SessionFolderOptions, TheTwoRecursionFlags)
{
    struct Row
    {
        int sessionMode;
        int askedMode;
        int changesRecursive; // 1: recursive, 3: recursive3, 0: neither
    } rows[] = {{1, 2, 1},  {1, -1, 1}, {3, 2, 3},  {2, -1, 3},
                {7, -1, 1}, {3, 7, 1},  {3, -1, 0}, {5, 3, 0}};
    // For example, {3, 2, 3} is a session in mode 3 asked for mode 2, so recursive3 changes. In
    // {5, 3, 0} neither mode is a folder mode, so both flags stay 0 and the getter answers 0.
    for (const Row& row : rows) {
        stSessionSettings settings;
        settings.mode = row.sessionMode;
        settings.recursive = 0;
        settings.recursive3 = 0;
        SessionFolderOptions options(settings);
        options.SetRecursy(1, row.askedMode);
        EXPECT_EQ(settings.recursive, row.changesRecursive == 1 ? 1 : 0) << row.sessionMode;
        EXPECT_EQ(settings.recursive3, row.changesRecursive == 3 ? 1 : 0) << row.sessionMode;
        EXPECT_EQ(options.GetRecursy(row.askedMode), row.changesRecursive ? 1 : 0);
    }
    // Each mode's flag travels in its own session string.
    stSessionSettings three;
    three.mode = 2;
    three.recursive = 1;
    three.recursive3 = 0;
    stSessionSettings read;
    // The flag starts at 1 and the other flag in the written session is 1 too, so a 0 here can
    // only come from mode 2's own flag.
    read.recursive3 = 1;
    ASSERT_TRUE(ReadSessionString(WriteSessionString(three), read));
    EXPECT_EQ(read.recursive3, 0);
}
