// A progress that shows nothing: it only tells a long count whether the session was
// stopped.
#pragma once

#include "services/zdxProgressReporter.h"
#include "textmodel/zdxTextHost.h"

class StopCheckProgress : public zdxProgressReporter
{
public:
    explicit StopCheckProgress(zdxTextHost& host) : m_host(host) {}
    void SetInitData(std::uint64_t, const wxString&, int, bool) override {}
    void SetInitDataReqursive(const wxString&, int, int, int, bool) override {}
    bool setIncrement(std::uint64_t) override { return !m_host.StopRequested(); }
    void SetComplete(unsigned) override {}
    void SetAborted(unsigned) override {}

private:
    zdxTextHost& m_host;
};
