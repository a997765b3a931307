// Synchronisations of real trees: the folder engine compares them, the rules give the
// actions, the job's lists are read as rsync itemizes, and the job runs on them.
#pragma once

#include "FolderSynchronization/CDirMergeD3M.h"
#include "FolderSynchronization/CZD_RulesList.h"
#include "FolderSynchronization/SyncJobRun.h"
#include "FolderSynchronization/SyncPlan.h"
#include "folders/FolderEngineFixture.h"
#include "support/ProgramOutput.h"

#include <atomic>
#include <set>
#include <string>
#include <tuple>
#include <vector>

// Plays the user for a job: delete prompts are answered from a script and reports are kept.
// Nothing is locked, so join the job's thread before reading the fields.
class FakeRunHost : public SyncRunHost
{
public:
    // A negative stopAfter never stops the job and leaves asked at 0. With 2, the first two calls
    // return false and the third returns true.
    bool StopRequested() override { return stopAfter >= 0 && ++asked > stopAfter; }
    void ReportProgress(uint64_t done, uint64_t total) override
    {
        progress.push_back(done);
        lastTotal = total;
    }
    FolderRowUpdates* Rows() override { return nullptr; }
    int AskToDelete(const wxString paths[3], const int present[3], int& choice,
                    bool /*allowSideChoice*/) override
    {
        asked_paths.push_back(paths[0] + "|" + paths[1]);
        // Recorded before the script overwrites it, since choice carries the proposal in and the
        // answer out.
        proposed.push_back(choice);
        (void)present;
        // A prompt beyond the script leaves its item in place and lets the job go on, but still
        // counts in asked_paths.
        if (answers.empty())
            return 4;
        const auto [answer, newChoice] = answers.front();
        answers.erase(answers.begin());
        choice = newChoice;
        return answer;
    }
    int stopAfter = -1;
    int asked = 0;
    std::vector<uint64_t> progress;
    uint64_t lastTotal = 0;
    std::vector<std::pair<int, int>> answers; // delete prompt: answer, choice
    std::vector<wxString> asked_paths;
    std::vector<int> proposed; // the side choice each prompt came with
};

// One planned or itemized change: the side changed (0 left, 1 right), what, and the path.
using PlanItem = std::tuple<int, std::string, std::string>;

// rsync's escape of a name's control bytes with -8.
inline std::string RsyncEscaped(const std::string& path)
{
    std::string out;
    // Read as unsigned, because a UTF-8 byte held in a signed char is negative, would pass the
    // test for below 32 and be escaped, while rsync with -8 leaves it alone. A newline becomes
    // \#012.
    for (const unsigned char c : path) {
        if (c < 32 || c == 127) {
            char code[8];
            std::snprintf(code, sizeof code, "\\#%03o", c);
            out += code;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

inline std::set<PlanItem> PlanOf(const CDirMergeD3M& job)
{
    std::set<PlanItem> items;
    for (const MergeData& e : job.MergeList()) {
        const std::string path =
            RsyncEscaped(e.rel_folder.empty() ? e.item : e.rel_folder + "/" + e.item);
        // Folders are tested first, so a folder is mkdir whatever replaces says.
        const char* what = e.facts.kind == zdPlatform::EntryKind::Folder ? "mkdir"
                           : e.replaces                                  ? "replace"
                                                                         : "copy";
        // An entry holds the side it copies from and the changed side is the other, so source 0
        // gives 1.
        items.insert({1 - e.source, what, path});
    }
    for (const DeleteData& e : job.DeleteList())
        items.insert({e.side, "delete",
                      RsyncEscaped(e.rel_folder.empty() ? e.item : e.rel_folder + "/" + e.item)});
    return items;
}

// What rsync would change in to, copying from from.
inline std::set<PlanItem> RsyncPlan(const std::string& from, const std::string& to, int side,
                                    std::vector<std::string> options)
{
    // -n keeps this a dry run. The format prints eleven characters of change code, a space and the
    // name. The slash added to from makes rsync take the folder's contents, not the folder itself.
    std::vector<std::string> args = {"rsync", "-n", "-a", "-8", "--out-format=%i %n"};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(from + "/");
    args.push_back(to + "/");
    const std::string out = ProgramOutput(args);
    // After a failed run the marker, eight characters long, is too short to be parsed below, so
    // the result is an empty set.
    EXPECT_NE(out, "<failed>");
    std::set<PlanItem> items;
    size_t start = 0;
    while (start < out.size()) {
        size_t end = out.find('\n', start);
        if (end == std::string::npos)
            end = out.size();
        const std::string line = out.substr(start, end - start);
        start = end + 1;
        // Eleven characters of code, a space and at least one of name make 13.
        if (line.size() < 13)
            continue;
        const std::string code = line.substr(0, 11);
        std::string path = line.substr(12);
        if (!path.empty() && path.back() == '/')
            path.pop_back();
        if (path == "." || path.empty())
            continue;
        // Deletions carry a word instead of a code. A leading dot means that no content is
        // transferred, so the plan has no such item. Nine plus signs mark a new entry: >f+++++++++
        // is a copy and cd+++++++++ a mkdir, while >f.st...... is a replace.
        if (code.compare(0, 9, "*deleting") == 0)
            items.insert({side, "delete", path});
        else if (code[0] == '.')
            continue;
        else if (code.compare(2, 9, "+++++++++") == 0)
            items.insert({side, code[1] == 'd' ? "mkdir" : "copy", path});
        else
            items.insert({side, "replace", path});
    }
    return items;
}

inline std::string DescribePlan(const std::set<PlanItem>& items)
{
    std::string text;
    for (const auto& [side, what, path] : items)
        text += std::to_string(side) + " " + what + " " + path + "\n";
    return text;
}

// The type, mode, size, time, link target and digest of everything in a tree.
inline std::string Manifest(const std::string& root)
{
    // root is passed as an argument, so spaces or quotes in it cannot alter the script; the sh
    // before it fills $0. Both lists are sorted because find promises no order and equal trees
    // must give equal text.
    return ProgramOutput({"sh", "-c",
                          "cd \"$1\" && find . -printf '%y %m %s %T@ %l %p\\n' | sort && "
                          "find . -type f -print0 | sort -z | xargs -0r sha256sum",
                          "sh", root});
}

struct SyncRun
{
    FolderEngineFixture engine;
    RulesList rules;
    SyncRun() { CZD_RulesList::ResetRulesToDefault(rules, 0); }
    ~SyncRun() { CZD_RulesList::ClearRulesList(rules, nullptr, 0, nullptr); }

    stRules* Set(unsigned char kind)
    {
        for (__zdxNode n = rules.HeadPosition(); n; n = rules.NextPosition(n))
            if (rules.ElementAt(n)->kind == kind)
                return rules.ElementAt(n);
        return nullptr;
    }

    directory_result_file_data* Compare(const std::string& left, const std::string& right,
                                        bool byContent)
    {
        engine.host.settings.compareMethod = byContent ? 1 : 0;
        engine.Run(left, right);
        // The const is cast away because SetActions and some tests write actions into the rows.
        return const_cast<directory_result_file_data*>(engine.Top());
    }

    // Compares, assigns the set's actions, builds the job.
    std::unique_ptr<CDirMergeD3M> Plan(const std::string& left, const std::string& right,
                                       unsigned char kind, bool byContent,
                                       const RowShown& shown = RowIsShown)
    {
        // The actions must be in the rows before the job is built from them. Both steps get the
        // same shown, so they agree on which rows are hidden.
        directory_result_file_data* top = Compare(left, right, byContent);
        SetActions(top, Set(kind), shown);
        auto job = std::make_unique<CDirMergeD3M>(1, 1);
        // Left on, this would open a question when an older file replaces a newer one, and no one
        // would be there to answer it.
        job->m_bPromptReplaceNewer = 0;
        wxString why;
        EXPECT_TRUE(job->SetRoots(PathText(left), PathText(right), why)) << why;
        BuildSyncJob(top, *job, shown);
        return job;
    }

    static SyncRunResult Execute(CDirMergeD3M& job, SyncRunHost& host)
    {
        return RunSyncJob(job, host);
    }
};
