#include "textcompare/PaneLineCount.h"

#include "textcompare/StopCheckProgress.h"
#include "textmodel/CTextFile.h"

#include <wx/filename.h>

PaneLineCount::PaneLineCount(CTextFile& file, zdxTextHost& host) : m_file(file), m_host(host) {}

PaneLineCount::~PaneLineCount()
{
    FinishAhead();
}

void PaneLineCount::FinishAhead()
{
    if (m_ahead.joinable())
        m_ahead.join();
}

void PaneLineCount::CountAhead()
{
    if (m_ahead.joinable())
        return;
    m_ahead = std::thread([this] {
        StopCheckProgress stop(m_host);
        int aborted = 0;
        m_file.GetReadLinesCount(&stop, &aborted);
    });
}

std::uint32_t PaneLineCount::GetReadLinesCount(zdxProgressReporter* progress, int* abort)
{
    FinishAhead();
    return m_file.GetReadLinesCount(progress, abort);
}

// The size on disk now, as the count reads it: the size the file was mapped with may be
// an older version's.
std::uint64_t PaneLineCount::GetFileSize()
{
    const wxULongLong size = wxFileName::GetSize(m_file.GetFilePath());
    return size == wxInvalidSize ? m_file.GetFileSize() : size.GetValue();
}
