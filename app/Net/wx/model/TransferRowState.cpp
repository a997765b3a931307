/*
 * Keeps the texts and gauge values of one row as its events arrive. Begin has to come first,
 * because it stores the command by which Progress and End word the status. A progress event
 * without success and an end event both go through Finish, which resets the gauge and makes the
 * row inactive. The static helpers for size and speed touch no row state.
 */
#include "Net/wx/model/TransferRowState.h"

#include <wx/filename.h>
#include <wx/intl.h>

namespace orv {

void TransferRowState::Begin(const NetEventData& begin)
{
    m_command = begin.command;
    m_file = begin.itemName;
    m_status = _("Queued");
    m_progress = _("Waiting on server...");
}

void TransferRowState::Progress(const NetEventData& progress)
{
    // Cleared at each progress event, so a row that pulsed stops once a total is known.
    m_pulse = false;
    if (progress.doneBytes >= 0 && progress.totalBytes > 0) {
        const auto total = static_cast<wxLongLong_t>(progress.totalBytes);
        const auto done = static_cast<wxLongLong_t>(progress.doneBytes);
        m_totalBytes = static_cast<wxULongLong_t>(total);
        // Truncated, so 2 of 3 bytes give 66.
        m_percent = static_cast<int>(progress.doneBytes * 100.0 / progress.totalBytes);
        const wxString percent = wxString::Format("%d%%", m_percent);
        // Any other command keeps its earlier status text while the progress text still moves.
        if (m_command == NetCommandFileDownload)
            m_status = _("Downloading ") + percent;
        else if (m_command == NetCommandFileUpload)
            m_status = _("Uploading ") + percent;
        m_progress = SizeText(static_cast<wxULongLong_t>(done)) + " / " + SizeText(m_totalBytes) +
                     SpeedText(progress);
    } else if (progress.doneBytes > 0) {
        m_pulse = true;
    }
    // Comes after the byte handling, so the cancelled texts replace the figures just written and
    // Finish clears the percent and pulse set above.
    if (!progress.success) {
        m_status = _("Canceled");
        m_progress = _("Canceled");
        Finish();
    }
}

void TransferRowState::End(const NetEventData& end, const wxDateTime& now)
{
    const bool download = m_command == NetCommandFileDownload;
    const bool upload = m_command == NetCommandFileUpload;
    // The end event's count replaces the total from progress events; without a positive count the
    // last known total stays and is shown below.
    if (end.doneBytes > 0)
        m_totalBytes = static_cast<wxULongLong_t>(end.doneBytes);
    if (end.success) {
        const wxString time = now.Format("%X");
        if (download)
            m_status = _("Download Complete ") + time;
        else if (upload)
            m_status = _("Upload Complete ") + time;
        else
            m_status = _("Complete ") + time;
        m_progress = SizeText(m_totalBytes) + " - " + end.url;
    } else if (end.aborted) {
        // The user asked for it: no failure, and no library's wording of it.
        m_status = _("Canceled");
        m_progress = _("Canceled");
    } else {
        if (download)
            m_status = _("Download Failed");
        else if (upload)
            m_status = _("Upload Failed");
        else
            m_status = _("Failed");
        // The library's errorText goes first here; message is used only when that is empty.
        m_progress = end.errorText.empty() ? end.message : end.errorText;
    }
    Finish();
}

void TransferRowState::Finish()
{
    // The gauge goes back to 0 after a complete transfer too; the texts stay as the record of how
    // it ended.
    m_percent = 0;
    m_pulse = false;
    m_active = false;
    m_finished = true;
}

wxString TransferRowState::SpeedText(const NetEventData& progress)
{
    // Each part brings its own leading comma, as the text is appended to the sizes: 1536 bytes per
    // second and 2048 in the batch give ", 1.5 KB/s, 2.0 KB in all". With neither known it is
    // empty.
    wxString text;
    if (progress.bytesPerSecond > 0)
        text << ", " << SizeText(static_cast<wxULongLong_t>(progress.bytesPerSecond)) << "/s";
    if (progress.batchDoneBytes > 0)
        text << wxString::Format(_(", %s in all"),
                                 SizeText(static_cast<wxULongLong_t>(progress.batchDoneBytes)));
    return text;
}

wxString TransferRowState::SizeText(wxULongLong_t bytes)
{
    if (bytes <= 1023)
        return wxString::Format("%lld bytes", static_cast<long long>(bytes));
    return wxFileName::GetHumanReadableSize(wxULongLong(bytes), _("Not available"), 1,
                                            wxSIZE_CONV_TRADITIONAL);
}

} // namespace orv
