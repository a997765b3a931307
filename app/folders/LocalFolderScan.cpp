#include "folders/LocalFolderScan.h"

#include "Config/NativePath.h"
#include "files/FileDigest.h"
#include "folders/FolderErrors.h"
#include "folders/FolderListingLinks.h"
#include "platform/ConfinedFolder.h"
#include "platform/FolderChain.h"

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

static_assert(static_cast<int>(zdPlatform::EntryKind::File) == ZD_KIND_FILE &&
                  static_cast<int>(zdPlatform::EntryKind::BlockDevice) == ZD_KIND_BLOCK_DEVICE,
              "the listing's kinds follow the platform's");

wchar_t* NewText(const std::wstring& text)
{
    auto* copy = new wchar_t[text.size() + 1];
    std::copy(text.c_str(), text.c_str() + text.size() + 1, copy);
    return copy;
}

class FdSource : public DigestSource
{
public:
    explicit FdSource(int fd) : m_fd(fd) {}
    ssize_t Read(void* buffer, size_t size) override { return ::read(m_fd, buffer, size); }

private:
    int m_fd;
};

wchar_t* Digest(const std::string& path, int kind)
{
    int fd = -1;
    if (zdPlatform::OpenRegularFile(path, fd) != 0)
        return nullptr;
    FdSource source(fd);
    const std::string text = CZD_CRC::digest_calculatehash(kind, source);
    zdPlatform::CloseFile(fd);
    return text.empty() ? nullptr : NewText(std::wstring(text.begin(), text.end()));
}

std::string Joined(const std::string& folder, const std::string& name)
{
    return folder + (folder.empty() || folder.back() != '/' ? "/" : "") + name;
}

using FolderId = std::pair<uint64_t, uint64_t>; // device, inode

// Levels whose sub-folders may go to helpers. The root's always do; a deeper folder's
// only while few are waiting, so the helpers rarely idle and a tree of many small
// folders is not cut into tasks that cost more than they save.
constexpr size_t kSplitLevels = 4;
constexpr size_t kWaitingTasksEach = 2;

} // namespace

struct LocalFolderScan::Failure
{
    std::string path;
    int32_t code;
};

struct LocalFolderScan::Walk
{
    Walk(const std::string& root, Share* share) : chain(root), share(share) {}
    zdPlatform::FolderChain chain;
    // The folders on the current path below the root, so a folder mounted below
    // itself ends the walk, and their names, so a helper can enter a sub-folder.
    std::vector<FolderId> ancestors;
    std::vector<std::string> names;
    // In the order a one-thread walk meets them.
    std::vector<Failure> failures;
    Share* share;
};

// A sub-folder listed by whichever thread takes it first, with what it needs of the
// walk above it.
struct LocalFolderScan::Task
{
    directory_file_data* folder = nullptr;
    FolderId id;
    std::string here; // the parent's path
    std::vector<FolderId> ancestors;
    std::vector<std::string> names;
    std::vector<Failure> failures;
    bool stopped = false;
    std::atomic<size_t>* left = nullptr; // tasks of its parent not finished yet
};

// The helpers of one List and the tasks waiting for a thread. lock guards queue and
// ending; changed is told of every task queued or finished and of the end.
struct LocalFolderScan::Share
{
    std::string root;
    std::mutex lock;
    std::condition_variable changed;
    std::deque<Task*> queue;
    bool ending = false;
    std::vector<std::thread> threads;

    size_t Waiting()
    {
        std::lock_guard<std::mutex> hold(lock);
        return queue.size();
    }
    void Finished(Task& task)
    {
        if (task.left->fetch_sub(1) == 1) {
            std::lock_guard<std::mutex> hold(lock);
            changed.notify_all();
        }
    }
};

void LocalFolderScan::Fail(Walk& walk, directory_file_data* entry, const std::string& path,
                           int32_t code)
{
    entry->error = code;
    entry->incomplete = 1;
    walk.failures.push_back(Failure{path, code});
}

int64_t LocalFolderScan::List(directory_file_data* root, const std::string& rootPath)
{
    Share share;
    share.root = rootPath;
    Walk walk(rootPath, m_recursive && m_helpers > 0 ? &share : nullptr);
    if (const int error = walk.chain.Open()) {
        Fail(walk, root, rootPath, error);
    } else {
        for (int i = 0; walk.share && i < m_helpers; ++i)
            share.threads.emplace_back([this, &share]() {
                std::unique_lock<std::mutex> wait(share.lock);
                for (;;) {
                    share.changed.wait(wait,
                                       [&]() { return share.ending || !share.queue.empty(); });
                    if (share.queue.empty())
                        return;
                    // The oldest task first: it is the nearest the root, the largest.
                    Task* task = share.queue.front();
                    share.queue.pop_front();
                    wait.unlock();
                    RunTask(share, *task);
                    share.Finished(*task);
                    wait.lock();
                }
            });
        root->count = ListFolder(walk, root);
        {
            std::lock_guard<std::mutex> hold(share.lock);
            share.ending = true;
        }
        share.changed.notify_all();
        for (std::thread& thread : share.threads)
            thread.join();
    }
    if (m_errors)
        for (const Failure& failure : walk.failures)
            m_errors(wxString(FromNativeBytes(failure.path)), failure.code);
    return root->count;
}

void LocalFolderScan::RunTask(Share& share, Task& task)
{
    if (m_stop && m_stop()) {
        task.folder->incomplete = 1;
        task.stopped = true;
        return;
    }
    Walk walk(share.root, &share);
    walk.ancestors = std::move(task.ancestors);
    walk.names = std::move(task.names);
    int error = walk.chain.Open();
    for (size_t i = 0; i < walk.names.size() && !error; ++i)
        error = walk.chain.Enter(walk.names[i]);
    if (error)
        Fail(walk, task.folder, Joined(task.here, NativeBytes(task.folder->find_data.name)), error);
    else
        task.stopped = VisitFolder(walk, task.folder, task.here, task.id) < 0;
    task.failures = std::move(walk.failures);
}

// Lists sub, a sub-folder of the walk's current folder at here: the entries below it,
// or -1 when the scan was stopped before it.
int64_t LocalFolderScan::VisitFolder(Walk& walk, directory_file_data* sub, const std::string& here,
                                     const FolderId& id)
{
    if (m_stop && m_stop()) {
        sub->incomplete = 1;
        return -1;
    }
    const std::string name = NativeBytes(sub->find_data.name);
    for (const FolderId& ancestor : walk.ancestors) {
        if (ancestor == id) {
            Fail(walk, sub, Joined(here, name), ELOOP);
            break;
        }
    }
    if (sub->error)
        return 0;
    if (const int error = walk.chain.Enter(name)) {
        Fail(walk, sub, Joined(here, name), error);
        return 0;
    }
    walk.ancestors.push_back(id);
    walk.names.push_back(name);
    sub->count = ListFolder(walk, sub);
    walk.names.pop_back();
    walk.ancestors.pop_back();
    walk.chain.Leave();
    return sub->count;
}

int64_t LocalFolderScan::ListFolder(Walk& walk, directory_file_data* folder)
{
    std::vector<zdPlatform::FolderEntry> read;
    if (const int error = walk.chain.Read(read)) {
        Fail(walk, folder, walk.chain.Path(), error);
        return 0;
    }
    const std::string here = walk.chain.Path();
    std::vector<directory_file_data*> files;
    std::vector<directory_file_data*> folders;
    std::vector<FolderId> folderIds;
    for (zdPlatform::FolderEntry& item : read) {
        // What a synchronisation stages is no file of the user's, nor one a killed run left.
        if (zdPlatform::IsRandomEntryName(item.name))
            continue;
        directory_file_data* entry = NewListingEntry(FromNativeBytes(item.name), folder);
        if (!entry) {
            folder->incomplete = 1;
            break;
        }
        entry->entry_kind = static_cast<uint8_t>(item.kind);
        entry->find_data.size = item.size;
        entry->find_data.mod_time = item.mtimeSeconds * 1000;
        auto path = [&]() { return Joined(here, item.name); };
        if (item.error) {
            Fail(walk, entry, path(), item.error);
            folder->incomplete = 1;
        }
        if (item.kind == zdPlatform::EntryKind::Link)
            entry->link_target = NewText(FromNativeBytes(item.linkTarget));
        if (item.kind == zdPlatform::EntryKind::File && m_checksumKind > 0)
            entry->find_data.crc = Digest(path(), m_checksumKind);
        if (item.kind == zdPlatform::EntryKind::Folder) {
            folders.push_back(entry);
            folderIds.emplace_back(item.device, item.inode);
        } else {
            files.push_back(entry);
        }
    }
    int64_t count = static_cast<int64_t>(files.size() + folders.size());
    std::vector<std::pair<directory_file_data*, FolderId>> order;
    for (size_t i = 0; i < folders.size(); ++i)
        order.emplace_back(folders[i], folderIds[i]);
    LinkSorted(folder, files, folders);
    if (!m_recursive)
        return count;
    Share* share = walk.share;
    const size_t level = walk.names.size();
    if (share && order.size() > 1 && level < kSplitLevels &&
        (level == 0 || share->Waiting() < kWaitingTasksEach * (share->threads.size() + 1))) {
        std::vector<Task> tasks(order.size());
        std::atomic<size_t> left{tasks.size()};
        {
            std::lock_guard<std::mutex> hold(share->lock);
            for (size_t i = 0; i < order.size(); ++i) {
                Task& task = tasks[i];
                task.folder = order[i].first;
                task.id = order[i].second;
                task.here = here;
                task.ancestors = walk.ancestors;
                task.names = walk.names;
                task.left = &left;
                share->queue.push_back(&task);
            }
        }
        share->changed.notify_all();
        // Waiting, this thread takes the newest task: most likely one of its own.
        std::unique_lock<std::mutex> wait(share->lock);
        while (left.load() != 0) {
            if (share->queue.empty()) {
                share->changed.wait(wait);
                continue;
            }
            Task* task = share->queue.back();
            share->queue.pop_back();
            wait.unlock();
            RunTask(*share, *task);
            share->Finished(*task);
            wait.lock();
        }
        wait.unlock();
        for (Task& task : tasks) {
            for (Failure& failure : task.failures)
                walk.failures.push_back(std::move(failure));
            folder->incomplete |= task.stopped ? 1 : 0;
            count += task.folder->count;
        }
        return count;
    }
    for (auto& [sub, id] : order) {
        const int64_t below = VisitFolder(walk, sub, here, id);
        if (below < 0)
            folder->incomplete = 1;
        else
            count += below;
    }
    return count;
}
