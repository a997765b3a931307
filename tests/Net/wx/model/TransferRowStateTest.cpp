// A transfer row through its events: what it says queued, moving, done, failed and
// cancelled, and the throttle that lets one progress event a second through but never
// holds back the end of a transfer.
#include "Net/wx/model/TransferRowState.h"
#include "Net/wx/model/TransferProgressThrottle.h"

#include <gtest/gtest.h>

namespace {

// Success is true by default, so a test has to ask for a failure. The name and address are fixed
// because the row's texts repeat them.
orv::NetEventData RowEvent(int command, double done = 0, double total = 0, bool success = true)
{
    orv::NetEventData data;
    data.command = command;
    data.itemName = "big.bin";
    data.doneBytes = done;
    data.totalBytes = total;
    data.success = success;
    data.url = "ftp://127.0.0.1/big.bin";
    return data;
}

// A whole second, which the throttle test relies on when it adds 900 milliseconds and stays in the
// same second.
const wxDateTime kNoon(28, wxDateTime::Dec, 2026, 12, 0, 0);

TEST(TransferRowState, ADownloadFromQueuedToComplete)
{
    orv::TransferRowState row;
    // Begin comes first and names the file and the operation; until bytes move the row counts as
    // queued.
    row.Begin(RowEvent(orv::NetCommandFileDownload));
    EXPECT_EQ(row.FileText(), "big.bin");
    EXPECT_EQ(row.StatusText(), "Queued");
    EXPECT_EQ(row.ProgressText(), "Waiting on server...");
    // 999 of 1000 is 99.9 percent and is cut to 99. Both sizes are below 1024, so they are shown
    // in bytes.
    row.Progress(RowEvent(orv::NetCommandFileDownload, 999, 1000));
    EXPECT_EQ(row.Percent(), 99);
    EXPECT_EQ(row.StatusText(), "Downloading 99%");
    EXPECT_EQ(row.ProgressText(), "999 bytes / 1000 bytes");
    EXPECT_FALSE(row.Finished());
    // The end replaces the "done / total" line with the bytes moved and the address. %X is the
    // locale's time, so the expected text is formatted the same way.
    row.End(RowEvent(orv::NetCommandFileDownload, 1000, 1000), kNoon);
    EXPECT_TRUE(row.Finished());
    EXPECT_FALSE(row.Active());
    EXPECT_EQ(row.StatusText(), "Download Complete " + kNoon.Format("%X"));
    EXPECT_EQ(row.ProgressText(), "1000 bytes - ftp://127.0.0.1/big.bin");
}

// A small file's progress events may all have been thinned out: its end says what moved.
TEST(TransferRowState, AnEndWithoutProgressShowsTheBytesItMoved)
{
    orv::TransferRowState row;
    row.Begin(RowEvent(orv::NetCommandFileUpload));
    // The total stays 0 here: the end needs only the count of bytes done.
    row.End(RowEvent(orv::NetCommandFileUpload, 505), kNoon);
    EXPECT_EQ(row.ProgressText(), "505 bytes - ftp://127.0.0.1/big.bin");
}

// A failure says so and gives the reason, whatever the operation; so does a
// cancellation, which for a queued operation comes as a progress event only.
TEST(TransferRowState, EveryEndShowsItsRealOutcome)
{
    const struct
    {
        const char* what;
        int command;
        // Chooses whether the failure arrives through Progress or End. A progress event without
        // success is enough to finish the row as "Canceled", even though its aborted flag is not
        // set.
        bool byProgress;
        // On an end event this flag alone tells a cancellation from a failure. It also wins over
        // the error text, which is set in every case but not shown for the cancelled ones.
        bool aborted;
        // Only downloads and uploads are named in the failed status; a deletion just says
        // "Failed".
        const char* status;
        const char* progress;
    } cases[] = {
        {"download fails", orv::NetCommandFileDownload, false, false, "Download Failed",
         "550 No such file"},
        {"upload fails", orv::NetCommandFileUpload, false, false, "Upload Failed",
         "550 No such file"},
        {"delete fails", orv::NetCommandFileDelete, false, false, "Failed", "550 No such file"},
        {"queued download cancelled", orv::NetCommandFileDownload, true, false, "Canceled",
         "Canceled"},
        {"running upload cancelled", orv::NetCommandFileUpload, false, true, "Canceled",
         "Canceled"},
    };
    for (const auto& c : cases) {
        orv::TransferRowState row;
        row.Begin(RowEvent(c.command));
        orv::NetEventData failure = RowEvent(c.command, 0, 0, false);
        failure.errorText = "550 No such file";
        failure.aborted = c.aborted;
        if (c.byProgress)
            row.Progress(failure);
        else
            row.End(failure, kNoon);
        // Each of these ends is final: the row is finished and no longer active, whichever event
        // brought it there.
        EXPECT_TRUE(row.Finished()) << c.what;
        EXPECT_FALSE(row.Active()) << c.what;
        EXPECT_EQ(row.StatusText(), c.status) << c.what;
        EXPECT_EQ(row.ProgressText(), c.progress) << c.what;
    }
}

TEST(TransferRowState, ProgressWithoutTotalPulsesAndNothingMovedChangesNothing)
{
    orv::TransferRowState row;
    row.Begin(RowEvent(orv::NetCommandFileUpload));
    // Nothing moved and no total known is no news, so the row stays "Queued".
    row.Progress(RowEvent(orv::NetCommandFileUpload, 0, 0));
    EXPECT_FALSE(row.Pulsing());
    EXPECT_EQ(row.StatusText(), "Queued");
    // Bytes have moved but there is no total to divide by, so the gauge pulses instead of showing
    // a percentage, and the detail line keeps its text.
    row.Progress(RowEvent(orv::NetCommandFileUpload, 500, 0));
    EXPECT_TRUE(row.Pulsing());
    EXPECT_EQ(row.ProgressText(), "Waiting on server...");
}

// The detail line carries the speed once one is known, and a batch's bytes so far.
TEST(TransferRowState, TheDetailLineShowsSpeedAndABatchsBytes)
{
    const struct
    {
        // A rate or batch count of 0 means not known and leaves its part out of the line,
        // separator included.
        double rate;
        double batch;
        const char* text;
    } cases[] = {
        {0, 0, "512.0 KB / 1.0 MB"},
        {1.5 * 1024 * 1024, 0, "512.0 KB / 1.0 MB, 1.5 MB/s"},
        {800, 3.0 * 1024 * 1024, "512.0 KB / 1.0 MB, 800 bytes/s, 3.0 MB in all"},
    };
    for (const auto& c : cases) {
        orv::TransferRowState row;
        row.Begin(RowEvent(orv::NetCommandFileDownload));
        // 512 * 1024 of 1024 * 1024 bytes gives "512.0 KB / 1.0 MB". Speed and batch size follow
        // the same units, so 800 stays in bytes.
        orv::NetEventData progress = RowEvent(orv::NetCommandFileDownload, 512 * 1024, 1024 * 1024);
        progress.bytesPerSecond = c.rate;
        progress.batchDoneBytes = c.batch;
        row.Progress(progress);
        EXPECT_EQ(row.ProgressText(), c.text) << c.rate;
    }
}

TEST(TransferRowState, SizesBelowAKibibyteInBytesAboveInOneDecimal)
{
    // 1023 is the last size shown in bytes. From 1024 on each unit is 1024 of the one before: 5 *
    // 1024 * 1024 gives "5.0 MB".
    EXPECT_EQ(orv::TransferRowState::SizeText(1023), "1023 bytes");
    EXPECT_EQ(orv::TransferRowState::SizeText(1024), "1.0 KB");
    EXPECT_EQ(orv::TransferRowState::SizeText(1536), "1.5 KB");
    EXPECT_EQ(orv::TransferRowState::SizeText(5u * 1024 * 1024), "5.0 MB");
}

TEST(TransferProgressThrottle, OneProgressASecondButACancellationAlwaysPasses)
{
    // One throttle serves all four calls, so their order matters: each answer depends on what was
    // let through before.
    orv::TransferProgressThrottle throttle;
    wxDateTime later = kNoon;
    // 12:00:00.900 still lies in the clock second of the accepted event.
    later.SetMillisecond(900);
    EXPECT_TRUE(throttle.Accept(false, kNoon)) << "the first is always taken";
    EXPECT_FALSE(throttle.Accept(false, later)) << "same clock second";
    EXPECT_TRUE(throttle.Accept(true, later)) << "a cancellation ends its row";
    // 12:00:01 passes although the cancellation went through only 100 milliseconds earlier.
    EXPECT_TRUE(throttle.Accept(false, kNoon + wxTimeSpan::Seconds(1)));
}

} // namespace
