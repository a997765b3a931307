// What the character and byte comparers need of the compare window whose session
// they serve: its compare mode and folder-view flag, the session's record and
// flags, progress reports, the session's stop request, the memory check, swap
// files and the out-of-memory message. The compare window implements it; tests
// use a small fake. Calls come from the comparison's worker thread, so an
// implementation answers its flags from atomics.
#pragma once

#include "services/MemoryChecks.h"
#include "services/zdxCompareOwner.h"
#include "services/zdxTempFileSource.h"

#include <wx/string.h>

#include <cstdint>

class zdxLcsHost : public zdxCompareOwner, public zdxTempFileSource
{
public:
    // The window has a session record.
    virtual bool HasSession() const = 0;
    virtual int GetSessionID() const = 0;
    // The session's character-to-character flag: every pair of lines is then
    // compared position by position.
    virtual bool IsCharToCharComparison() const = 0;
    // Set when a file of the session is read through a window.
    virtual bool IsWindowedBinary() const = 0;
    // Whether a stop of the session was requested (the application's
    // GetStoppedCounterData for the session id; it also sets the session's
    // stopped flag).
    virtual bool GetStoppedCounterData() = 0;
    // The application's memory check: a size in bytes, or -1 for one node.
    virtual bool IsEnoughMemory(std::int64_t amount)
    {
        return ::IsEnoughMemory(0, amount < 0 ? 0 : 1, amount, nullptr, false);
    }
    // The application's one-at-a-time out-of-memory message.
    virtual void ShowOutOfVirtualMemoryMessage(const wxString& text) = 0;
    // The pause after an out-of-memory stop (3,000 ms in the running program).
    virtual void WaitAfterOutOfMemory() = 0;
};
