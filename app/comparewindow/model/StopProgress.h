// A progress reporter that shows nothing and answers the session's stop request, for
// work that runs on a folder comparison's workers.
#pragma once

#include "services/zdxProgressReporter.h"

#include <atomic>

class StopProgress : public zdxProgressReporter
{
public:
    explicit StopProgress(const std::atomic<bool>& stop) : m_stop(stop) {}
    void SetInitData(std::uint64_t, const wxString&, int, bool) override {}
    void SetInitDataReqursive(const wxString&, int, int, int, bool) override {}
    bool setIncrement(std::uint64_t) override { return !m_stop.load(); }
    void SetComplete(unsigned) override {}
    void SetAborted(unsigned) override {}

private:
    const std::atomic<bool>& m_stop;
};
