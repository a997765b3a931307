#include "textcompare/PaneLineCount.h"

#include "services/zdxProgressReporter.h"
#include "textmodel/CTextFile.h"
#include "textmodel/zdxTextHost.h"

namespace {

// The count ahead shows nothing; it only asks whether the session was stopped.
class StopCheck : public zdxProgressReporter
{
public:
    explicit StopCheck(zdxTextHost& host) : m_host(host) {}
    void SetInitData(std::uint64_t, const wxString&, int, bool) override {}
    void SetInitDataReqursive(const wxString&, int, int, int, bool) override {}
    bool setIncrement(std::uint64_t) override { return !m_host.StopRequested(); }
    void SetComplete(unsigned) override {}
    void SetAborted(unsigned) override {}

private:
    zdxTextHost& m_host;
};

} // namespace

PaneLineCount::PaneLineCount(CTextFile& file, zdxTextHost& host, bool ahead)
    : m_file(file), m_host(host)
{
    if (ahead)
        m_ahead = std::thread([this] {
            StopCheck stop(m_host);
            int aborted = 0;
            m_file.GetReadLinesCount(&stop, &aborted);
        });
}

PaneLineCount::~PaneLineCount()
{
    FinishAhead();
}

void PaneLineCount::FinishAhead()
{
    if (m_ahead.joinable())
        m_ahead.join();
}

std::uint32_t PaneLineCount::GetReadLinesCount(zdxProgressReporter* progress, int* abort)
{
    FinishAhead();
    return m_file.GetReadLinesCount(progress, abort);
}

std::uint64_t PaneLineCount::GetFileSize()
{
    return m_file.GetFileSize();
}
