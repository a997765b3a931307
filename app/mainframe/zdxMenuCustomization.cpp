#include "mainframe/zdxMenuCustomization.h"

#include "Generated/CommandsXMLWriter.h"
#include "dialogs/MenuBarCfg.h"
#include "mainframe/ZandolinXFrame.h"
#include "menus/MenuConfigFiles.h"

bool CustomizeMenus(ZandolinXFrame& frame)
{
    if (!RunMenuConfiguration(&frame, frame.MenuCommands(), GetMenuConfigXmlPath(),
                              GetCommandsXmlPath()))
        return false;
    frame.ResetMenuBar();
    return true;
}
