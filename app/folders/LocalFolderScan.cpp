#include "folders/LocalFolderScan.h"

#include "Config/NativePath.h"
#include "files/FileDigest.h"
#include "folders/FolderErrors.h"
#include "folders/FolderListingLinks.h"
#include "platform/FolderChain.h"

#include <cerrno>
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

} // namespace

struct LocalFolderScan::Walk
{
    explicit Walk(const std::string& root) : chain(root) {}
    zdPlatform::FolderChain chain;
    // (device, inode) of the folders on the current path, so a folder mounted below
    // itself ends the walk.
    std::vector<std::pair<uint64_t, uint64_t>> ancestors;
};

void LocalFolderScan::Fail(directory_file_data* entry, const std::string& path, int32_t code)
{
    entry->error = code;
    entry->incomplete = 1;
    if (m_errors)
        m_errors(wxString(FromNativeBytes(path)), code);
}

int64_t LocalFolderScan::List(directory_file_data* root, const std::string& rootPath)
{
    Walk walk(rootPath);
    if (const int error = walk.chain.Open()) {
        Fail(root, rootPath, error);
        return 0;
    }
    root->count = ListFolder(walk, root);
    return root->count;
}

int64_t LocalFolderScan::ListFolder(Walk& walk, directory_file_data* folder)
{
    std::vector<zdPlatform::FolderEntry> read;
    if (const int error = walk.chain.Read(read)) {
        Fail(folder, walk.chain.Path(), error);
        return 0;
    }
    const std::string here = walk.chain.Path();
    std::vector<directory_file_data*> files;
    std::vector<directory_file_data*> folders;
    std::vector<std::pair<uint64_t, uint64_t>> folderIds;
    for (zdPlatform::FolderEntry& item : read) {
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
            Fail(entry, path(), item.error);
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
    std::vector<std::pair<directory_file_data*, std::pair<uint64_t, uint64_t>>> order;
    for (size_t i = 0; i < folders.size(); ++i)
        order.emplace_back(folders[i], folderIds[i]);
    LinkSorted(folder, files, folders);
    if (!m_recursive)
        return count;
    for (auto& [sub, id] : order) {
        if (m_stop && m_stop()) {
            sub->incomplete = 1;
            folder->incomplete = 1;
            continue;
        }
        const std::string name = NativeBytes(sub->find_data.name);
        for (const auto& ancestor : walk.ancestors) {
            if (ancestor == id) {
                Fail(sub, Joined(here, name), ELOOP);
                break;
            }
        }
        if (sub->error)
            continue;
        if (const int error = walk.chain.Enter(name)) {
            Fail(sub, Joined(here, name), error);
            continue;
        }
        walk.ancestors.push_back(id);
        sub->count = ListFolder(walk, sub);
        count += sub->count;
        walk.ancestors.pop_back();
        walk.chain.Leave();
    }
    return count;
}
