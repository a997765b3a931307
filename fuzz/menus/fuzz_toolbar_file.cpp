// The toolbar file "ToolConfig.xml" is a user file. Any bytes must be read (current
// and older form) without a crash, and the toolbars read must survive their own
// save: the text written for them reads back to the same text.
#include "Generated/Commands.h"
#include "driver/FuzzInput.h"
#include "driver/QuietPrompts.h"
#include "menus/CommandMaps.h"
#include "menus/ToolbarCfgFile.h"
#include "support/TempDir.h"

namespace {

struct Setup
{
    Setup()
    {
        InitCommandStrings();
        maps.InitToolbarAndMenuCommandTables();
    }
    TempDir folder{"/dev/shm"};
    zdxCommandMaps maps;
    QuietPrompts prompts;
};

Setup& Shared()
{
    static Setup setup;
    return setup;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Setup& setup = Shared();
    const std::string path = setup.folder.File("ToolConfig.xml");
    TempDir::WriteFile(path, std::string(reinterpret_cast<const char*>(data), size));
    CToolbarCfgFile file(wxString::FromUTF8(path), setup.maps.ToolbarCommands());
    file.CheckFileIsAccesible();
    unsigned version = 0;
    file.GetToolbarVersionInFile(version);

    zdxToolbarMap older;
    file.LoadToolbarsFromFile_v2Format(older);
    zdxToolbarMap toolbars;
    if (!file.LoadToolbarsFromFile(toolbars))
        return 0;
    const std::string text = CToolbarCfgFile::ToolbarFileText(toolbars);
    TempDir::WriteFile(path, text);
    zdxToolbarMap again;
    Check(file.LoadToolbarsFromFile(again));
    Check(CToolbarCfgFile::ToolbarFileText(again) == text);
    return 0;
}
