// The saved-session tree at close with five hundred saved sessions (twenty groups of
// twenty and a hundred alone): "Last Sessions" made from ten open windows and the tree
// flattened into the stored list; and its rebuilding at start.
#include "sessions/zdxSessionTreeModel.h"

#include <benchmark/benchmark.h>

namespace {

// A host that reports no open or active session, ignores changes and opens nothing, so the tree
// model can be timed without any window.
class NoWindows : public zdxSessionTreeHost
{
public:
    size_t OpenSessionCount() const override { return 0; }
    std::vector<wxString> OpenSessionStrings() const override { return {}; }
    bool OpenSession(const wxString&, bool) override { return false; }
    void RetitleSession(size_t, const wxString&) override {}
    bool HasActiveSession() const override { return false; }
    wxString ActiveSessionString() const override { return wxString(); }
    wxString ActiveSessionUuid() const override { return wxString(); }
    wxString ActiveSessionName() const override { return wxString(); }
    void SetActiveSessionUuid(const wxString&) override {}
    std::vector<stSessionProp_Instances> OpenSessionRecords() override { return {}; }
    bool CloseAllSessions() override { return true; }
};

// The number goes into the identifier, the name and both paths, so different numbers give distinct
// sessions: Saved(7) begins with 00000007-1111 and names a7.txt and b7.txt.
wxString Saved(int i)
{
    return wxString::Format("%08d-1111-0000-0000-000000000000;Saved %d;3;/home/me/a%d.txt;"
                            "/home/me/b%d.txt;0;0;;;;;;0;0;0;#-#:#-#:#-#:#-#:;#-#:#-#:#-#:#-#:;"
                            "0;2;true;0;-1;-1;-1;1",
                            i, i, i, i);
}

std::vector<wxString> StoredList()
{
    std::vector<wxString> list;
    for (int i = 0; i < 100; ++i)
        list.push_back(Saved(i));
    // Sessions 0 to 99 stand alone and the groups continue from 100: group 3 holds 160 to 179. The
    // list thus has 120 elements for 500 sessions, a group being one string of its name and its
    // sessions, each preceded by "^".
    for (int group = 0; group < 20; ++group) {
        wxString element = wxString::Format("Group %d", group);
        for (int i = 0; i < 20; ++i)
            element += "^" + Saved(100 + group * 20 + i);
        list.push_back(element);
    }
    return list;
}

void BM_RebuildAtStart(benchmark::State& state)
{
    const std::vector<wxString> list = StoredList();
    for (auto _ : state) {
        // Declared before the tree, which is built on it, so it is also destroyed after the tree.
        NoWindows host;
        zdxSessionTreeModel tree(host);
        tree.PopulateTreeFromArrString(list);
        benchmark::DoNotOptimize(tree.TopLevel().size());
    }
}
BENCHMARK(BM_RebuildAtStart)->Unit(benchmark::kMillisecond);

void BM_LastSessionsAndFlattenAtClose(benchmark::State& state)
{
    const std::vector<wxString> list = StoredList();
    std::vector<stSessionProp_Instances> open;
    // Numbers 1000 to 1009 lie outside the stored 0 to 499, so no open session shares an
    // identifier with a stored one.
    for (int i = 0; i < 10; ++i) {
        const wxString text = Saved(1000 + i);
        open.push_back({text, text.BeforeFirst(';'), wxString::Format("Saved %d", 1000 + i)});
    }
    for (auto _ : state) {
        // Each iteration gets a newly built tree, so last sessions stored by one do not carry over
        // to the next; the pause keeps that rebuilding out of the time.
        state.PauseTiming();
        NoWindows host;
        zdxSessionTreeModel tree(host);
        tree.PopulateTreeFromArrString(list);
        state.ResumeTiming();
        tree.StoreLastSessions(open);
        benchmark::DoNotOptimize(tree.GetSessionListStringArray());
    }
}
BENCHMARK(BM_LastSessionsAndFlattenAtClose)->Unit(benchmark::kMillisecond);

} // namespace
