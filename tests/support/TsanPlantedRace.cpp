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
    Filler(RowTable& table, std::atomic<bool>& started)
        : wxThread(wxTHREAD_JOINABLE), m_table(table), m_started(started)
    {
    }

private:
    ExitCode Entry() override
    {
        m_started = true;
        for (int line = 1; line <= 20000; ++line)
            m_table.Add(stVirtRow{line, zdxRowKind::kDiffer}, std::uint32_t(line % 7));
        return nullptr;
    }
    RowTable& m_table;
    std::atomic<bool>& m_started;
};

} // namespace

int main()
{
    wxInitializer toolkit;
    RowTable table;
    std::atomic<bool> started{false};
    Filler filler(table, started);
    if (filler.Run() != wxTHREAD_NO_ERROR)
        return 2;
    while (!started) {
    }
    long seen = 0;
    for (int i = 0; i < 20000; ++i)
        seen += table.Count();
    filler.Wait();
    return seen >= 0 ? 0 : 1;
}
