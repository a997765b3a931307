// Pairs of trees that the same folders hold at a first comparison and, deleted and
// built anew, at a second one; and what the rows of a comparison show, to set the
// second comparison's rows against those of a first comparison of the new trees.
#pragma once

#include "folders/FolderEngineFixture.h"
#include "support/FolderTree.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct Rebuild
{
    const char* name;
    std::vector<TreeEntry> before[2];
    std::vector<TreeEntry> after[2];
};

inline std::vector<Rebuild> Rebuilds()
{
    const TreeEntry file = TreeFile("new", "new\n");
    const TreeEntry changed = TreeFile("new", "changed\n", kTreeTime + 60);
    const TreeEntry folder = TreeFolder("new");
    const TreeEntry inside = TreeFile("new/f", "f\n");
    const TreeEntry nested = TreeFile("d/new", "new\n");
    return {
        {"FileOnBothThenOnTheLeft", {{file}, {file}}, {{file}, {}}},
        {"FileOnBothThenOnTheRight", {{file}, {file}}, {{}, {file}}},
        {"FileChangesSides", {{file}, {}}, {{}, {file}}},
        {"ChangedFileOnBothThenOnTheLeft", {{file}, {file}}, {{changed}, {}}},
        {"FileOnTheLeftThenChangedOnBoth", {{file}, {}}, {{changed}, {file}}},
        {"FolderOnBothThenOnTheLeft", {{inside}, {inside}}, {{inside}, {}}},
        {"EmptyFolderOnBothThenOnTheRight", {{folder}, {folder}}, {{}, {folder}}},
        {"NestedFileOnBothThenOnTheLeft", {{nested}, {nested}}, {{nested}, {TreeFolder("d")}}},
        {"FolderBecomesAFile", {{inside}, {inside}}, {{inside}, {file}}},
        {"FileBecomesAFolder", {{file}, {file}}, {{file}, {inside}}},
    };
}

inline void BuildAnew(const std::string& root, const std::vector<TreeEntry>& tree)
{
    std::filesystem::remove_all(root);
    BuildTree(root, tree);
}

// Each row's kind, the sides it is on, its codes and its state bits.
inline std::map<std::string, std::string> Shown(const std::map<std::string, RowView>& rows)
{
    const uint64_t kept = (ZdStatusBit(ZD_ST_ON_HIDE_LIST) - 1) & ~ZdStatusBit(ZD_ST_MARKED);
    std::map<std::string, std::string> shown;
    for (const auto& [path, view] : rows)
        shown[path] = std::string(view.folder ? "folder" : "file") + " on " +
                      std::to_string(view.Present(0)) + std::to_string(view.Present(1)) +
                      " codes " + std::to_string(view.codes[0]) + "," +
                      std::to_string(view.codes[1]) + " state " +
                      std::to_string(view.row->status & kept);
    return shown;
}
