// The browser's progress gauge and status text for each file of a batch: begin,
// progress with sizes in units of 1024, and an end that says whether the file made it.
#include "Net/wx/model/TransferDisplay.h"

#include "Net/events/NetEventIds.h"

#include <gtest/gtest.h>

namespace {

using orv::NetEventData;
using orv::TransferDisplay;
using Gauge = TransferDisplay::Gauge;

// Success and aborted keep the defaults of NetEventData, so an end event counts as failed until a
// test sets success. The expected texts show command 9 as a download and 10 as an upload.
NetEventData TransferEvent(int command, double done = 0, double total = 0)
{
    NetEventData event;
    event.command = command;
    event.doneBytes = done;
    event.totalBytes = total;
    event.itemName = "report.txt";
    return event;
}

// The time is passed in instead of read from the clock, so the end texts can be compared exactly.
const wxDateTime kShownAt(14, wxDateTime::Mar, 2024, 9, 26, 53);

TEST(TransferDisplay, BeginAndProgressShowTheShareMovedAndUnknownTotalsPulse)
{
    const struct
    {
        int id;
        NetEventData event;
        // kSet moves the gauge to the value, kPulse shows movement without a share, and kKeep is
        // expected for an event that is no transfer progress.
        Gauge gauge;
        // The share is cut, not rounded: 2047 of 2048 is 99.95 percent and shows 99, so 100 does
        // not appear before all bytes have moved. The size next to it is rounded and already reads
        // "2.0 KB". A total of 0 or a negative count gives no share, so the gauge pulses and the
        // text is left alone.
        int value;
        bool setText;
        const char* text;
    } cases[] = {
        {orv::orvID_NET_PROTOCOL_PROGRESS_BEGIN, TransferEvent(9), Gauge::kSet, 1, true,
         "Waiting on server..."},
        {orv::orvID_NET_PROTOCOL_PROGRESS, TransferEvent(9, 0, 2048), Gauge::kSet, 0, true,
         "Downloading 0%  -  Not available / 2.0 KB"},
        {orv::orvID_NET_PROTOCOL_PROGRESS, TransferEvent(10, 1536, 3072), Gauge::kSet, 50, true,
         "Uploading 50%  -  1.5 KB / 3.0 KB"},
        {orv::orvID_NET_PROTOCOL_PROGRESS, TransferEvent(9, 2047, 2048), Gauge::kSet, 99, true,
         "Downloading 99%  -  2.0 KB / 2.0 KB"},
        {orv::orvID_NET_PROTOCOL_PROGRESS, TransferEvent(9, 100, 0), Gauge::kPulse, 0, false, ""},
        {orv::orvID_NET_PROTOCOL_PROGRESS, TransferEvent(10, -1, 100), Gauge::kPulse, 0, false, ""},
        {orv::orvID_NET_PROTOCOL_LIST, TransferEvent(9), Gauge::kKeep, 0, false, ""},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.text);
        const TransferDisplay shown = orv::DisplayTransferEvent(one.id, one.event, kShownAt);
        EXPECT_EQ(shown.gauge, one.gauge);
        EXPECT_EQ(shown.value, one.value);
        EXPECT_EQ(shown.setText, one.setText);
        EXPECT_EQ(shown.text, one.text);
    }
}

TEST(TransferDisplay, AnEndSaysCompleteOnlyForAFileThatMadeItAndElseWhyNot)
{
    // Formatted by the same call as the expected display, so the test holds in any locale.
    const wxString time = kShownAt.FormatTime();
    NetEventData failedDownload = TransferEvent(9);
    failedDownload.message = "Unable to write local file: /x/report.txt (No space left)";
    NetEventData failedUpload = TransferEvent(10);
    failedUpload.errorText = "553 Could not create file.";
    NetEventData failedBatch = TransferEvent(9);
    // The line break after the heading becomes a space, the one between two items becomes "; " and
    // the last one is dropped. The first item's own full stop stays, which gives "h:21.; b.txt".
    failedBatch.message = "2 items failed:\na.txt: Unable to connect to h:21.\nb.txt: gone\n";
    NetEventData stopped = TransferEvent(10);
    // A stopped transfer carries no message or error text, so the word "stopped" stands in as the
    // reason.
    stopped.aborted = true;
    NetEventData done = TransferEvent(9);
    done.success = true;
    NetEventData uploaded = TransferEvent(10);
    uploaded.success = true;
    const struct
    {
        NetEventData event;
        wxString text;
    } cases[] = {
        {done, "Download complete - " + time},
        {uploaded, "Upload complete - " + time},
        {failedDownload, "Download of report.txt failed: Unable to write local file: "
                         "/x/report.txt (No space left) - " +
                             time},
        {failedUpload, "Upload of report.txt failed: 553 Could not create file. - " + time},
        // The status is one line: a batch's list of failures goes on it.
        {failedBatch, "Download of report.txt failed: 2 items failed: a.txt: Unable to connect "
                      "to h:21.; b.txt: gone - " +
                          time},
        {stopped, "Upload of report.txt failed: stopped - " + time},
    };
    for (const auto& one : cases) {
        const TransferDisplay shown =
            orv::DisplayTransferEvent(orv::orvID_NET_PROTOCOL_PROGRESS_END, one.event, kShownAt);
        EXPECT_EQ(shown.gauge, Gauge::kSet);
        // The gauge goes back to 0 after every end, successful or not, ready for the next file.
        EXPECT_EQ(shown.value, 0);
        EXPECT_EQ(shown.text, one.text);
    }
}

} // namespace
