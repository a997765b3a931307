// The folders below one side's root that a run works in, each reached one name at a
// time without following a link and then kept open: entries of the same folders,
// in whatever order, walk no path again, and a folder is entered from its nearest
// open ancestor. A bounded number stay open (a run holds few descriptors whatever
// the tree), and an entry whose work still waits (a copy's commit, a deletion) keeps
// its folder open.
// One thread uses it.
#pragma once

#include "platform/ConfinedItems.h"

#include <memory>
#include <string>
#include <unordered_map>

class OpenFolders
{
public:
    explicit OpenFolders(const std::string& root);

    // The folder at relative ("a/b"; empty for the root); null with the step that
    // failed.
    std::shared_ptr<const zdPlatform::ConfinedFolder> Folder(const std::string& relative,
                                                             zdPlatform::StepError& error);

private:
    std::shared_ptr<const zdPlatform::ConfinedFolder> m_root;
    std::string m_rootError;
    std::unordered_map<std::string, std::shared_ptr<const zdPlatform::ConfinedFolder>> m_open;
};
