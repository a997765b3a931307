/*
 * Maps one transfer event to what the gauge and the status text should show, keeping nothing
 * between calls. Batch commands and unknown event ids give a default display, which keeps the
 * gauge and sets no text. A begin event gives fixed values, a progress event goes through
 * Progress, and an end event takes its words from EndText.
 */
#include "Net/wx/model/TransferDisplay.h"

#include "Net/events/NetEventIds.h"

#include <wx/filename.h>
#include <wx/intl.h>

namespace orv {

namespace {

TransferDisplay Shown(TransferDisplay::Gauge gauge, int value, const wxString& text)
{
    TransferDisplay display;
    display.gauge = gauge;
    display.value = value;
    display.setText = true;
    display.text = text;
    return display;
}

wxString Bytes(double value)
{
    return wxFileName::GetHumanReadableSize(wxULongLong(static_cast<wxULongLong_t>(value)),
                                            _("Not available"), 1, wxSIZE_CONV_TRADITIONAL);
}

TransferDisplay Progress(const NetEventData& event)
{
    // Without a usable total the gauge only pulses and the status text stays, since setText is
    // false. The test also keeps a zero total from the division below and a negative count from
    // the unsigned cast in Bytes.
    if (event.doneBytes < 0 || event.totalBytes <= 0) {
        TransferDisplay display;
        display.gauge = TransferDisplay::Gauge::kPulse;
        return display;
    }
    // Rounded down: 512 of 2048 bytes give 25, and 2047 of 2048 give 99, so 100 appears only when
    // all bytes are done.
    const int percent = static_cast<int>(event.doneBytes * 100 / event.totalBytes);
    const wxString head = event.command == NetCommandFileUpload ? _("Uploading %d%%  -  ")
                                                                : _("Downloading %d%%  -  ");
    return Shown(TransferDisplay::Gauge::kSet, percent,
                 wxString::Format(head, percent) + Bytes(event.doneBytes) + " / " +
                     Bytes(event.totalBytes));
}

wxString FailedHead(int command)
{
    if (command == NetCommandFileDownload)
        return _("Download of %s failed: %s - ");
    if (command == NetCommandFileDelete || command == NetCommandFolderDelete)
        return _("Deleting %s failed: %s - ");
    return _("Upload of %s failed: %s - ");
}

wxString EndText(const NetEventData& event)
{
    if (event.success)
        return event.command == NetCommandFileDownload ? _("Download complete - ")
                                                       : _("Upload complete - ");
    // The first filled text wins: itemName before remoteInfo, message before errorText, and a
    // fixed wording only when both reasons are empty.
    const wxString name = event.itemName.empty() ? event.remoteInfo : event.itemName;
    wxString reason = event.message.empty() ? event.errorText : event.message;
    if (reason.empty())
        reason = event.aborted ? _("stopped") : _("no reason given");
    // The status line shows one line: a batch's list of failures goes on it.
    reason.Trim();
    // This replacement must come first: "Failed:\na\nb" becomes "Failed: a; b", where the general
    // one alone would give "Failed:; a; b". The trim before it keeps a closing line break from
    // leaving a "; " at the end.
    reason.Replace(":\n", ": ");
    reason.Replace("\n", "; ");
    return wxString::Format(FailedHead(event.command), name, reason);
}

} // namespace

TransferDisplay DisplayTransferEvent(int eventId, const NetEventData& event, const wxDateTime& now)
{
    // A batch's own row names what it did not copy for the transfer list; the batch's
    // answer tells it here.
    if (event.command == NetCommandBatchDownload || event.command == NetCommandBatchUpload ||
        event.command == NetCommandBatchDelete)
        return TransferDisplay();
    switch (eventId) {
    case orvID_NET_PROTOCOL_PROGRESS_BEGIN:
        return Shown(TransferDisplay::Gauge::kSet, 1, _("Waiting on server..."));
    case orvID_NET_PROTOCOL_PROGRESS:
        return Progress(event);
    case orvID_NET_PROTOCOL_PROGRESS_END:
        // The texts of EndText end in " - " because the time is appended here.
        return Shown(TransferDisplay::Gauge::kSet, 0, EndText(event) + now.FormatTime());
    default:
        return TransferDisplay();
    }
}

} // namespace orv
