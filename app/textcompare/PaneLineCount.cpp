#include "textcompare/PaneLineCount.h"

#include "textcompare/StopCheckProgress.h"
#include "textmodel/CTextFile.h"

PaneLineCount::PaneLineCount(CTextFile& file, zdxTextHost& host, bool ahead)
    : m_file(file), m_host(host)
{
    if (ahead)
        m_ahead = std::thread([this] {
            StopCheckProgress stop(m_host);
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
