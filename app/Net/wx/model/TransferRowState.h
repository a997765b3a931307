// What one row of the transfer queue shows, driven by the begin (13022), progress
// (13016) and end (13023) events of its operation; the end event tells the bytes moved,
// which the progress events, thinned out, may never have said. Every transfer ends: a
// cancellation, reported by a progress event whose result is false (a queued
// operation gets no end event), finishes the row as an end event does; a running
// one ends with an aborted end event, shown as cancelled too.
// User-interface thread only.
#pragma once

#include "Net/events/NetEventData.h"

#include <wx/datetime.h>
#include <wx/string.h>

namespace orv {

class TransferRowState
{
public:
    void Begin(const NetEventData& begin);
    void Progress(const NetEventData& progress);
    void End(const NetEventData& end, const wxDateTime& now);

    const wxString& FileText() const { return m_file; }
    const wxString& StatusText() const { return m_status; }
    const wxString& ProgressText() const { return m_progress; }
    int Percent() const { return m_percent; }
    // Bytes moved without a known total: the gauge shows activity only.
    bool Pulsing() const { return m_pulse; }
    // The gauge and the cancel button take clicks.
    bool Active() const { return m_active; }
    bool Finished() const { return m_finished; }

    // "%lld bytes" up to 1023, else the 1024-based form with one decimal.
    static wxString SizeText(wxULongLong_t bytes);
    // ", 1.5 MB/s" while the speed is known, and a batch's bytes so far.
    static wxString SpeedText(const NetEventData& progress);

private:
    void Finish();

    wxString m_file;
    wxString m_status;
    wxString m_progress;
    int m_command = 0;
    wxULongLong_t m_totalBytes = 0;
    int m_percent = 0;
    bool m_pulse = false;
    bool m_active = true;
    bool m_finished = false;
};

} // namespace orv
