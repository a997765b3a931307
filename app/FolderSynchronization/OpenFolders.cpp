#include "FolderSynchronization/OpenFolders.h"

using zdPlatform::ConfinedFolder;

namespace {

// Enough for the folders a run moves between; past it all are closed and opened
// again when used.
constexpr size_t kKeptOpen = 64;

} // namespace

OpenFolders::OpenFolders(const std::string& root)
{
    auto folder = std::make_shared<ConfinedFolder>();
    if (folder->OpenRoot(root, &m_rootError))
        m_root = std::move(folder);
}

std::shared_ptr<const ConfinedFolder> OpenFolders::Folder(const std::string& relative,
                                                          zdPlatform::StepError& error)
{
    if (!m_root) {
        error = zdPlatform::StepError{"open the side's folder", m_rootError};
        return nullptr;
    }
    if (relative.empty())
        return m_root;
    const auto known = m_open.find(relative);
    if (known != m_open.end())
        return known->second;
    std::shared_ptr<const ConfinedFolder> base = m_root;
    std::string rest = relative;
    for (size_t slash = relative.rfind('/'); slash != std::string::npos && slash > 0;
         slash = relative.rfind('/', slash - 1)) {
        const auto up = m_open.find(relative.substr(0, slash));
        if (up != m_open.end()) {
            base = up->second;
            rest = relative.substr(slash + 1);
            break;
        }
    }
    auto folder = std::make_shared<ConfinedFolder>();
    if (!zdPlatform::ResolveFolder(*base, rest, *folder, error)) {
        // The failed step named from the root, as the user sees the path.
        if (base != m_root)
            zdPlatform::ResolveFolder(*m_root, relative, *folder, error);
        return nullptr;
    }
    if (m_open.size() >= kKeptOpen)
        m_open.clear();
    m_open.emplace(relative, folder);
    return folder;
}
