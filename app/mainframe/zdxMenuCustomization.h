// The menu configuration as the main window offers it: the dialog over the user's
// menu and commands files, and the menu bar built again after an OK that wrote them.
// The preferences page's "Customize &Menus" calls it once that page exists.
#pragma once

class ZandolinXFrame;

// True when the files were written and the menu bar rebuilt.
bool CustomizeMenus(ZandolinXFrame& frame);
