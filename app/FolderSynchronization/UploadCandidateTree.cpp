/*
 * Builds a tick tree from a folder on disk and keeps folder states in step with what lies below
 * them. Nodes sit in one vector and refer to each other by index. Load, SetChecked and Sent first
 * set states on single nodes, then call Recompute, which derives the state of folders with
 * children from their leaves. Walk relies on that when it skips an unchecked branch.
 */
#include "FolderSynchronization/UploadCandidateTree.h"

#include "Config/NativePath.h"
#include "folders/StatusImageIndex.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// leaves is the flag set from Leaves: 4 alone means all checked, 4 + 1 = 5 is a mix and so partly
// checked, 1 or 0 (no children) is unchecked.
int FolderState(int leaves)
{
    if (leaves == 4)
        return UploadCandidateTree::kChecked;
    return leaves > 4 ? UploadCandidateTree::kPartly : UploadCandidateTree::kUnchecked;
}

} // namespace

void UploadCandidateTree::Clear()
{
    m_nodes.assign(1, Node());
    m_nodes[kRoot].folder = true;
}

bool UploadCandidateTree::Load(const wxString& folder, const std::set<wxString>& waiting)
{
    Clear();
    const std::string local = NativeBytes(folder.ToStdWstring());
    struct stat info;
    if (::lstat(local.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    LoadFolder(local, kRoot, waiting);
    Recompute();
    return true;
}

void UploadCandidateTree::LoadFolder(const std::string& local, size_t parent,
                                     const std::set<wxString>& waiting)
{
    DIR* dir = ::opendir(local.c_str());
    if (!dir)
        return;
    // The names are collected and the directory closed before recursing, so a deep tree does not
    // pile up open descriptors.
    std::vector<std::pair<std::string, bool>> entries;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat info;
        // A link fails the directory test even when it points to a folder, so links cannot lead
        // the recursion in circles. An entry whose stat fails is listed as a file too.
        const bool folder =
            ::fstatat(::dirfd(dir), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISDIR(info.st_mode);
        entries.emplace_back(name, folder);
    }
    ::closedir(dir);
    for (const auto& [name, folder] : entries) {
        Node node;
        node.name = FromNativeBytes(name);
        node.path =
            m_nodes[parent].path.empty() ? node.name : m_nodes[parent].path + "/" + node.name;
        node.folder = folder;
        node.changed = waiting.count(node.path) != 0;
        // A waiting folder passes its tick down to what is in it. The root is still unchecked
        // here, because Recompute runs after loading.
        node.state = node.changed || m_nodes[parent].state != kUnchecked ? kChecked : kUnchecked;
        const size_t at = m_nodes.size();
        // The push may move every node in memory, so parent and child are addressed by index and
        // no reference is held across it.
        m_nodes.push_back(node);
        m_nodes[parent].children.push_back(at);
        if (folder)
            LoadFolder(local + "/" + name, at, waiting);
    }
    Sort(parent);
}

void UploadCandidateTree::Sort(size_t node)
{
    std::vector<size_t>& children = m_nodes[node].children;
    std::sort(children.begin(), children.end(), [this](size_t a, size_t b) {
        if (m_nodes[a].folder != m_nodes[b].folder)
            return m_nodes[a].folder;
        return m_nodes[a].name.compare(m_nodes[b].name) < 0;
    });
}

int UploadCandidateTree::ImageIndex(size_t node) const
{
    const Node& n = m_nodes[node];
    return GetStateImageID(n.state, n.folder, n.changed);
}

void UploadCandidateTree::Give(size_t node, int state)
{
    for (const size_t child : m_nodes[node].children) {
        m_nodes[child].state = state;
        Give(child, state);
    }
}

int UploadCandidateTree::Leaves(size_t node)
{
    int flags = 0;
    for (const size_t child : m_nodes[node].children) {
        Node& n = m_nodes[child];
        // A childless node, an empty folder included, counts as a leaf and keeps its own tick.
        if (n.children.empty()) {
            flags |= n.state == kChecked ? 4 : n.state == kPartly ? 2 : 1;
            continue;
        }
        const int below = Leaves(child);
        n.state = FolderState(below);
        flags |= below;
    }
    return flags;
}

void UploadCandidateTree::Recompute()
{
    m_nodes[kRoot].state = FolderState(Leaves(kRoot));
}

void UploadCandidateTree::SetChecked(size_t node, bool check)
{
    m_nodes[node].state = check ? kChecked : kUnchecked;
    Give(node, m_nodes[node].state);
    Recompute();
}

std::list<RemoteItem> UploadCandidateTree::Ticked() const
{
    std::list<RemoteItem> items;
    Walk(kRoot, items);
    return items;
}

void UploadCandidateTree::Walk(size_t node, std::list<RemoteItem>& items) const
{
    for (const size_t child : m_nodes[node].children) {
        const Node& n = m_nodes[child];
        if (n.state == kUnchecked)
            continue;
        items.push_back({wxString(), n.path, n.folder || !n.children.empty()});
        Walk(child, items);
    }
}

void UploadCandidateTree::Sent(const std::set<wxString>& paths)
{
    for (Node& n : m_nodes)
        if (paths.count(n.path)) {
            // For a folder with children this is provisional: Recompute derives its state again,
            // so it stays ticked while a leaf below it is.
            n.state = kUnchecked;
            n.changed = false;
        }
    Recompute();
}
