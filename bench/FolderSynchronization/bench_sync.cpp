// The synchronisation's plan over a large result, and its copies and deletions on
// real folders beside rsync doing the same work in the same run.
#include "Config/NativePath.h"
#include "FolderSynchronization/CZD_RulesList.h"
#include "FolderSynchronization/SyncPlan.h"
#include "folders/directory_file_data.h"
#include "folders/directory_result_file_data.h"
#include "platform/TreeRemoval.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

class NullHost : public SyncRunHost
{
public:
    bool StopRequested() override { return false; }
    void ReportProgress(uint64_t, uint64_t) override {}
    FolderRowUpdates* Rows() override { return nullptr; }
    int AskToDelete(const wxString*, const int*, int&, bool) override { return 2; }
};

std::string Scratch()
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base ? base : "/tmp") + "/zd-sync-bench-XXXXXX";
    return ::mkdtemp(&pattern[0]) ? pattern : std::string();
}

void WriteFile(const std::string& path, size_t size)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string block(1 << 20, 'x');
    for (size_t done = 0; done < size;) {
        const size_t part = std::min(block.size(), size - done);
        if (::write(fd, block.data(), part) != static_cast<ssize_t>(part))
            break;
        done += part;
    }
    ::close(fd);
}

// count files of size bytes in 20 folders (one folder for a single file).
std::vector<std::string> MakeTree(const std::string& root, int count, size_t size)
{
    ::mkdir(root.c_str(), 0755);
    std::vector<std::string> files;
    for (int i = 0; i < count; ++i) {
        const std::string folder = count > 1 ? "d" + std::to_string(i % 20) : std::string();
        if (!folder.empty())
            ::mkdir((root + "/" + folder).c_str(), 0755);
        const std::string rel = (folder.empty() ? "" : folder + "/") + "f" + std::to_string(i);
        WriteFile(root + "/" + rel, size);
        files.push_back(rel);
    }
    return files;
}

void Run(std::vector<std::string> args)
{
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(&arg[0]);
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = 0;
    if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0)
        ::waitpid(pid, &status, 0);
}

// The copy job of every file of source (folders first) into target.
void FillCopyJob(CDirMergeD3M& job, const std::string& source,
                 const std::vector<std::string>& files)
{
    std::vector<std::string> folders;
    for (const std::string& rel : files) {
        const size_t slash = rel.rfind('/');
        const std::string folder = slash == std::string::npos ? "" : rel.substr(0, slash);
        if (!folder.empty() && (folders.empty() || folders.back() != folder) &&
            std::find(folders.begin(), folders.end(), folder) == folders.end()) {
            folders.push_back(folder);
            MergeData entry;
            entry.item = folder;
            entry.facts.kind = zdPlatform::EntryKind::Folder;
            job.AddDataToMergeList(entry);
        }
    }
    for (const std::string& rel : files) {
        struct stat info;
        ::stat((source + "/" + rel).c_str(), &info);
        MergeData entry;
        const size_t slash = rel.rfind('/');
        entry.rel_folder = slash == std::string::npos ? "" : rel.substr(0, slash);
        entry.item = slash == std::string::npos ? rel : rel.substr(slash + 1);
        entry.facts = {zdPlatform::EntryKind::File, static_cast<uint64_t>(info.st_size),
                       static_cast<int64_t>(info.st_mtim.tv_sec) * 1000};
        job.AddDataToMergeList(entry);
    }
}

void CopyTree(benchmark::State& state, int count, size_t size, bool withRsync)
{
    const std::string scratch = Scratch();
    const std::string source = scratch + "/source";
    const std::string target = scratch + "/target";
    const std::vector<std::string> files = MakeTree(source, count, size);
    NullHost host;
    for (auto _ : state) {
        state.PauseTiming();
        zdPlatform::RemoveTree(target);
        ::mkdir(target.c_str(), 0755);
        Run({"sync"});
        CDirMergeD3M job(1, 1);
        wxString why;
        job.SetRoots(FromNativeBytes(source), FromNativeBytes(target), why);
        if (!withRsync)
            FillCopyJob(job, source, files);
        state.ResumeTiming();
        if (withRsync) {
            Run({"rsync", "-a", "--fsync", source + "/", target + "/"});
        } else {
            int rows = 0;
            job.merge(host, 0, rows, nullptr);
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * count * size);
    zdPlatform::RemoveTree(scratch);
}

void DeleteTree(benchmark::State& state, bool withRsync)
{
    const std::string scratch = Scratch();
    const std::string target = scratch + "/target";
    const std::string empty = scratch + "/empty";
    ::mkdir(empty.c_str(), 0755);
    NullHost host;
    for (auto _ : state) {
        state.PauseTiming();
        zdPlatform::RemoveTree(target);
        const std::vector<std::string> files = MakeTree(target, 20000, 16);
        CDirMergeD3M job(1, 1);
        wxString why;
        job.SetRoots(FromNativeBytes(empty), FromNativeBytes(target), why);
        for (const std::string& rel : files) {
            struct stat info;
            ::stat((target + "/" + rel).c_str(), &info);
            DeleteData entry;
            entry.side = 1;
            entry.rel_folder = rel.substr(0, rel.rfind('/'));
            entry.item = rel.substr(rel.rfind('/') + 1);
            entry.facts[1] = {zdPlatform::EntryKind::File, 16,
                              static_cast<int64_t>(info.st_mtim.tv_sec) * 1000};
            job.AddDataToDeleteList(entry);
        }
        for (int i = 0; i < 20; ++i) {
            DeleteData entry;
            entry.side = 1;
            entry.item = "d" + std::to_string(i);
            entry.facts[1].kind = zdPlatform::EntryKind::Folder;
            job.AddDataToDeleteList(entry);
        }
        Run({"sync"});
        state.ResumeTiming();
        if (withRsync) {
            Run({"rsync", "-a", "--delete", empty + "/", target + "/"});
        } else {
            int rows = 0;
            job.delete_files_or_folders(host, rows, 0, 0, nullptr);
        }
    }
    zdPlatform::RemoveTree(scratch);
}

// A result of 100 folders of 1,000 files each: a third newer on the left, a third
// orphans on the left, a third orphans on the right.
struct LargeResult
{
    std::vector<directory_result_file_data> rows;
    directory_result_file_data top{};
    LargeResult() : rows(100 * 1001)
    {
        static wchar_t name[] = L"n";
        static wchar_t folderPath[] = L"/x/";
        for (int f = 0; f < 100; ++f) {
            directory_result_file_data& folder = rows[f * 1001];
            folder = directory_result_file_data{};
            folder.name = name;
            folder.status = ZdStatusBit(ZD_ST_FOLDER) | 3;
            folder.disp_status[0] = folder.disp_status[1] = 12;
            folder.row_flags = ZD_ROW_DIFFERS;
            folder.view_flags = ZD_VIEW_SHOWN;
            folder.parent = &top;
            folder.next = top.folders;
            top.folders = &folder;
            for (int i = 1; i <= 1000; ++i) {
                directory_result_file_data& file = rows[f * 1001 + i];
                file = directory_result_file_data{};
                file.name = name;
                file.path[0] = file.path[1] = folderPath;
                file.row_flags = ZD_ROW_DIFFERS;
                file.view_flags = ZD_VIEW_SHOWN;
                file.entry_kind[0] = file.entry_kind[1] = ZD_KIND_FILE;
                file.size[0] = file.size[1] = 4096;
                const int kind = i % 3;
                file.status = kind == 0 ? 3 : kind == 1 ? 1 : 2;
                file.disp_status[0] = kind == 0 ? 7 : kind == 1 ? 15 : 3;
                file.disp_status[1] = kind == 0 ? 8 : kind == 1 ? 4 : 16;
                file.parent = &folder;
                file.next = folder.files;
                folder.files = &file;
            }
        }
    }
};

void BM_Plan100000Rows(benchmark::State& state)
{
    LargeResult result;
    RulesList rules;
    CZD_RulesList::ResetRulesToDefault(rules, 0);
    stRules* set = rules.ElementAt(rules.HeadPosition());
    size_t entries = 0;
    wxString why;
    for (auto _ : state) {
        for (auto& row : result.rows)
            row.sync_flags = 0;
        SetActions(&result.top, set);
        CDirMergeD3M job(1, 1);
        job.SetRoots("/usr", "/tmp", why);
        BuildSyncJob(&result.top, job);
        benchmark::DoNotOptimize(CountPlan(job));
        entries = job.MergeList().size() + job.DeleteList().size();
    }
    state.counters["entries"] = static_cast<double>(entries);
    state.counters["bytes_per_copy_entry"] = sizeof(MergeData);
    state.counters["bytes_per_delete_entry"] = sizeof(DeleteData);
    CZD_RulesList::ClearRulesList(rules, nullptr, 0, nullptr);
}

void BM_Copy20000Files(benchmark::State& state)
{
    CopyTree(state, 20000, 4096, false);
}
void BM_Rsync20000Files(benchmark::State& state)
{
    CopyTree(state, 20000, 4096, true);
}
void BM_CopyOneGiBFile(benchmark::State& state)
{
    CopyTree(state, 1, size_t{1} << 30, false);
}
void BM_RsyncOneGiBFile(benchmark::State& state)
{
    CopyTree(state, 1, size_t{1} << 30, true);
}
void BM_Delete20000Files(benchmark::State& state)
{
    DeleteTree(state, false);
}
void BM_RsyncDelete20000Files(benchmark::State& state)
{
    DeleteTree(state, true);
}

} // namespace

BENCHMARK(BM_Plan100000Rows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Copy20000Files)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_Rsync20000Files)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_CopyOneGiBFile)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_RsyncOneGiBFile)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_Delete20000Files)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_RsyncDelete20000Files)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
