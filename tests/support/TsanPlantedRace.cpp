// A race planted on purpose, for the check of the thread checker's report filter: a
// worker started by the toolkit's thread class fills a row table while this thread
// reads it, unguarded. The filter must show it although every stack of the worker
// runs through the toolkit's library.
#include "textmodel/RowTable.h"

#include <wx/init.h>
#include <wx/thread.h>

#include <atomic>

namespace {

class Filler : public wxThread
{
public:
    Filler(RowTable& table, std::atomic<bool>& started, std::atomic<bool>& finished)
        : wxThread(wxTHREAD_JOINABLE), m_table(table), m_started(started), m_finished(finished)
    {
    }

private:
    ExitCode Entry() override
    {
        m_started = true;
        for (int line = 1; line <= 20000; ++line)
            m_table.Add(stVirtRow{line, zdxRowKind::kDiffer}, std::uint32_t(line % 7));
        m_finished = true;
        return nullptr;
    }
    RowTable& m_table;
    std::atomic<bool>& m_started;
    std::atomic<bool>& m_finished;
};

// One race: true when the worker ran.
bool Race()
{
    RowTable table;
    std::atomic<bool> started{false};
    std::atomic<bool> finished{false};
    Filler filler(table, started, finished);
    if (filler.Run() != wxTHREAD_NO_ERROR)
        return false;
    while (!started) {
    }
    // Read until the worker is done, so the reads meet its writes whatever the load.
    long seen = 0;
    do
        seen += table.Count();
    while (!finished);
    filler.Wait();
    return seen >= 0;
}

} // namespace

int main()
{
    wxInitializer toolkit;
    // The checker keeps few past accesses of a place and now and then misses one race:
    // several make the report certain.
    for (int round = 0; round < 5; ++round)
        if (!Race())
            return 2;
    return 0;
}
