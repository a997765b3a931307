#include "folderpane/model/FolderPaneListing.h"

#include "Config/NativePath.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

struct FolderId
{
    dev_t device;
    ino_t inode;
};

class Walk
{
public:
    explicit Walk(std::vector<FolderPaneRow>& rows) : m_rows(rows) {}

    // Lists the folder of row under it and answers its total size.
    uint64_t List(int row, const struct stat& info)
    {
        m_way.push_back({info.st_dev, info.st_ino});
        std::vector<std::pair<std::string, struct stat>> folders, files;
        Read(m_rows[static_cast<size_t>(row)].path, folders, files);
        uint64_t total = 0;
        const std::string base = WithSlash(m_rows[static_cast<size_t>(row)].path);
        for (const auto& [name, status] : folders) {
            const int at = Append(row, base, name, status, true);
            if (OnTheWay(status))
                m_rows[static_cast<size_t>(at)].loop = true;
            else
                total += m_rows[static_cast<size_t>(at)].size = List(at, status);
        }
        for (const auto& [name, status] : files)
            total += m_rows[static_cast<size_t>(Append(row, base, name, status, false))].size;
        m_way.pop_back();
        return total;
    }

    int Append(int parent, const std::string& base, const std::string& name,
               const struct stat& status, bool folder)
    {
        FolderPaneRow row;
        row.name = FromNativeBytes(name);
        row.path = base + name;
        row.parent = parent;
        row.folder = folder;
        row.size = folder ? 0 : static_cast<uint64_t>(status.st_size);
        row.hasTime = status.st_mtime != 0;
        row.modified = status.st_mtime;
        m_rows.push_back(std::move(row));
        return static_cast<int>(m_rows.size()) - 1;
    }

private:
    static std::string WithSlash(const std::string& path)
    {
        return !path.empty() && path.back() == '/' ? path : path + "/";
    }

    bool OnTheWay(const struct stat& status) const
    {
        for (const FolderId& id : m_way) {
            if (id.device == status.st_dev && id.inode == status.st_ino)
                return true;
        }
        return false;
    }

    // The entries that are folders or files once links are followed; a folder that
    // cannot be opened gives none.
    static void Read(const std::string& path,
                     std::vector<std::pair<std::string, struct stat>>& folders,
                     std::vector<std::pair<std::string, struct stat>>& files)
    {
        const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return;
        DIR* dir = ::fdopendir(fd);
        if (!dir) {
            ::close(fd);
            return;
        }
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name == "." || name == "..")
                continue;
            struct stat status;
            // Followed: a dangling link, or an entry gone since, is not listed.
            if (::fstatat(fd, name.c_str(), &status, 0) != 0)
                continue;
            if (S_ISDIR(status.st_mode))
                folders.emplace_back(name, status);
            else if (S_ISREG(status.st_mode))
                files.emplace_back(name, status);
        }
        ::closedir(dir);
    }

    std::vector<FolderPaneRow>& m_rows;
    std::vector<FolderId> m_way;
};

} // namespace

std::vector<FolderPaneRow> ListFolderPane(const std::string& folder)
{
    std::vector<FolderPaneRow> rows;
    struct stat status;
    if (folder.empty() || ::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        return rows;
    FolderPaneRow top;
    top.name = FromNativeBytes(folder);
    top.path = folder;
    top.folder = true;
    top.hasTime = status.st_mtime != 0;
    top.modified = status.st_mtime;
    rows.push_back(std::move(top));
    Walk walk(rows);
    rows[0].size = walk.List(0, status);
    return rows;
}
