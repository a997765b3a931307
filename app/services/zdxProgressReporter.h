// The progress operations that the change list and the large-mode check drive.
// The running program hands them an adapter over the session's zdxProgress
// (built for the compare window's session id and stop toggle); tests record
// the calls.
#pragma once

#include <wx/string.h>

#include <cstdint>

class zdxProgressReporter
{
public:
    virtual ~zdxProgressReporter() = default;
    // Starts a counted operation.
    virtual void SetInitData(std::uint64_t total, const wxString& message, int show,
                             bool silent) = 0;
    // Starts an operation whose total is not known.
    virtual void SetInitDataReqursive(const wxString& message, int show, int mode, int stopToggle,
                                      bool silent) = 0;
    // The new current count; false once the session has been stopped.
    virtual bool setIncrement(std::uint64_t current) = 0;
    virtual void SetComplete(unsigned code) = 0;
    virtual void SetAborted(unsigned code) = 0;
};
