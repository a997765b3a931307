// The menu and toolbar files are user files: any bytes must be read without a crash by
// every reader (the menu bar layout, the menu index, the restore of the default menus,
// both forms of the toolbar file), a toolbar file that was read must write back and read
// again to the same toolbars, a menu file the start-up check keeps must build a menu
// bar, and the menu configuration's writing of a menu file it read must read again into
// the same menus.
#include "menus/CommandMaps.h"
#include "menus/MenuConfigFiles.h"
#include "menus/MenuConfigModel.h"
#include "menus/MenuFileBlocks.h"
#include "menus/MenuIndexList.h"
#include "menus/MenuLayout.h"
#include "menus/MenuRestore.h"
#include "menus/ToolbarCfgFile.h"

#include <wx/string.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

char menuFolder[] = "/tmp/zdfuzz-XXXXXX";

void RemoveMenuFolder()
{
    for (const char* name : {"/file.xml", "/copy.xml"})
        ::unlink((std::string(menuFolder) + name).c_str());
    ::rmdir(menuFolder);
}

std::string MenuFolder()
{
    if (!::mkdtemp(menuFolder))
        std::abort();
    std::atexit(RemoveMenuFolder);
    return menuFolder;
}

const zdxCommandMap& Commands()
{
    static const zdxCommandMaps maps = [] {
        zdxCommandMaps filled;
        filled.InitToolbarAndMenuCommandTables();
        return filled;
    }();
    return maps.ToolbarCommands();
}

void ToolbarFileRoundTrip(const wxString& path, const wxString& copy)
{
    zdxToolbarMap toolbars;
    unsigned version = 0;
    CToolbarCfgFile(path, Commands()).GetToolbarVersionInFile(version);
    CToolbarCfgFile(path, Commands()).LoadToolbarsFromFile_v2Format(toolbars);
    if (!CToolbarCfgFile(path, Commands()).LoadToolbarsFromFile(toolbars))
        return;
    if (!CToolbarCfgFile(copy, Commands()).SaveToolbarsToFile(toolbars))
        std::abort();
    zdxToolbarMap again;
    if (!CToolbarCfgFile(copy, Commands()).LoadToolbarsFromFile(again) ||
        again.size() != toolbars.size())
        std::abort();
    for (const auto& [number, toolbar] : toolbars) {
        const CToolbar& read = again[number];
        if (read.m_name != toolbar.m_name || read.m_id != toolbar.m_id ||
            read.m_items.size() != toolbar.m_items.size())
            std::abort();
    }
}

bool SameMenus(const std::vector<zdxMenuTreeNode>& a, const std::vector<zdxMenuTreeNode>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].label != b[i].label || a[i].uid != b[i].uid || a[i].entries != b[i].entries ||
            !SameMenus(a[i].children, b[i].children))
            return false;
    return true;
}

void MenuModelRoundTrip(const uint8_t* data, size_t size)
{
    zdxMenuConfigModel model(Commands());
    if (!model.LoadText(std::string(reinterpret_cast<const char*>(data), size)))
        return;
    model.MoveMenuUp(model.MoveMenuDown({0}));
    zdxMenuConfigModel again(Commands());
    if (!again.LoadText(model.MenuDocumentText()) ||
        !SameMenus(model.Root().children, again.Root().children))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string root = MenuFolder();
    const std::string file = root + "/file.xml";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const wxString path = wxString::FromUTF8(file.c_str());

    ReadMenuLayout(path);
    std::vector<wxString> indexes;
    FillMenuIndexes(path, indexes);
    GetMenuIndex(indexes, wxS("Merge"));
    wxString text;
    if (ReadMenuFileText(path, text))
        MergeDefaultAndUserMenus(text);
    ToolbarFileRoundTrip(path, wxString::FromUTF8((root + "/copy.xml").c_str()));
    MenuModelRoundTrip(data, size);

    const bool kept = CheckMenuConfigXMLStatus(path);
    if (kept && (::access(file.c_str(), F_OK) != 0 ||
                 ReadMenuLayout(path).result == zdxMenuLayoutResult::kNotParsed))
        std::abort();
    ::unlink(file.c_str());
    return 0;
}
