// A folder session's run note names the method that judged it, so a byte-identical
// pair shown as older or newer says why, and how remote files were judged and what a
// server's listing kept back; a run without a whole verdict names none.
#include "comparewindow/model/FolderRunNote.h"

#include "folders/FolderRunReport.h"

#include <gtest/gtest.h>

TEST(FolderRunNote, SaysWhatJudgedTheRunAndWhatWasLeftUnread)
{
    using Judging = FolderRunReport::RemoteJudging;
    const struct
    {
        FolderRunState state;
        int method;
        Judging judging;
        uint64_t unread;
        const char* text;
    } cases[] = {
        {FolderRunState::None, 1, Judging::None, 0, ""},
        {FolderRunState::Stopped, 2, Judging::Download, 1, ""},
        {FolderRunState::Complete, 0, Judging::None, 0,
         "Compare method: Basic (size and date only)"},
        {FolderRunState::Complete, 1, Judging::Download, 0,
         "Compare method: Full (byte-by-byte) | by download"},
        {FolderRunState::Complete, 2, Judging::Checksums, 0,
         "Compare method: Smart (includes text compare with ignore options) | by the server's "
         "checksums"},
        // A side that could not be read whole still says how the rest was judged.
        {FolderRunState::Failed, 1, Judging::None, 2,
         "Compare method: Full (byte-by-byte) | 2 lines of a server's listing could not be "
         "read (the output window names the folders)"},
    };
    for (const auto& c : cases) {
        FolderRunReport report;
        report.state = c.state;
        report.compareMethod = c.method;
        report.remoteJudging = c.judging;
        report.unreadLines = c.unread;
        EXPECT_EQ(FolderRunNote(report), c.text) << static_cast<int>(c.state) << c.method;
    }
}
