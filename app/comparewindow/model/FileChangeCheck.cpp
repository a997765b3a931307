/*
 * Compares each pane's modification time with the last one recorded and turns the answers about
 * changed files into a list of panes to reload. Check updates the records as it goes, while Store
 * refreshes them without asking.
 */
#include "comparewindow/model/FileChangeCheck.h"

#include <sys/stat.h>

std::int64_t FileChangeCheck::TimeOf(const stCheckedPane& pane, bool folderMode)
{
    if (pane.path.empty() || !pane.pathSet)
        return 0;
    // stat fails on a regular file's path that ends in a slash, so the folder modes drop the last
    // character first.
    wxString path = pane.path;
    if (folderMode)
        path.RemoveLast();
    struct stat info = {};
    if (stat(path.fn_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return 0;
    return static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

void FileChangeCheck::Store(const stCheckedPane (&panes)[3])
{
    // A pane without a readable regular file keeps its earlier record.
    for (int i = 0; i < 3; ++i) {
        if (const std::int64_t time = TimeOf(panes[i], false))
            m_seen[i] = {panes[i].path, time};
    }
}

FileChangeCheck::Outcome FileChangeCheck::Check(const stCheckedPane (&panes)[3], bool folderMode,
                                                bool storeSilently, const Ask& ask)
{
    Outcome outcome;
    for (int i = 0; i < 3; ++i) {
        const std::int64_t time = TimeOf(panes[i], folderMode);
        if (time == 0)
            continue;
        Seen& seen = m_seen[i];
        const bool known = seen.time != 0 && seen.path == panes[i].path;
        if (folderMode || storeSilently || !known || seen.time == time) {
            seen = {panes[i].path, time};
            continue;
        }
        const ReloadAnswer answer = ask ? ask(i + 1, panes[i].path) : ReloadAnswer::No;
        // Records the time read before the question, so a change made while it was open is noticed
        // at the next check.
        seen = {panes[i].path, time};
        if (answer == ReloadAnswer::Yes)
            outcome.reload.push_back(i + 1);
        // All replaces the list: Yes for pane 1, then All at pane 2, gives each loaded pane once.
        // None keeps pane 1's earlier Yes.
        if (answer == ReloadAnswer::All || answer == ReloadAnswer::None) {
            outcome.all = answer == ReloadAnswer::All;
            if (outcome.all)
                outcome.reload.clear();
            for (int pane = 1; pane <= 3 && outcome.all; ++pane) {
                if (TimeOf(panes[pane - 1], false) != 0)
                    outcome.reload.push_back(pane);
            }
            Store(panes);
            break;
        }
    }
    return outcome;
}
