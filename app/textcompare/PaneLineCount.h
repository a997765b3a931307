// A pane's file as the memory-mode decision counts it. Each count reads the whole
// file, so a count asked for ahead runs on a thread of its own, beside the
// decision's count of another file; a stop of the session ends it.
#pragma once

#include "textmodel/LargeMode.h"

#include <thread>

class CTextFile;
class zdxTextHost;

class PaneLineCount : public zdxLineCountSource
{
public:
    PaneLineCount(CTextFile& file, zdxTextHost& host);
    ~PaneLineCount() override;
    PaneLineCount(const PaneLineCount&) = delete;
    PaneLineCount& operator=(const PaneLineCount&) = delete;

    // After the count ahead: a count it did not finish is taken again here, where the
    // decision's progress sees the stop.
    std::uint32_t GetReadLinesCount(zdxProgressReporter* progress, int* abort) override;
    std::uint64_t GetFileSize() override;
    void CountAhead() override;

private:
    void FinishAhead();

    CTextFile& m_file;
    zdxTextHost& m_host;
    std::thread m_ahead;
};
