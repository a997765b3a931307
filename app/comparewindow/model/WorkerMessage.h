// The error a comparison worker met, kept for the window's thread: a box may only be
// shown there, and the window shows it once the comparison has ended. The first
// message of a run is kept; later ones (a second decoding thread failing the same
// way) add nothing. Any thread.
#pragma once

#include <wx/string.h>

#include <mutex>

class WorkerMessage
{
public:
    void Keep(const wxString& message);
    // The kept message, now forgotten; empty when none was kept.
    wxString Take();

private:
    std::mutex m_mutex; // guards m_message
    wxString m_message;
};
