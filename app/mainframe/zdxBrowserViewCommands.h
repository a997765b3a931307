// The View menu's browser commands and the "Legend & Filters" side pane: a text pane
// shown as a web page instead of its lines (the active pane, a chosen one, or one
// picked from the toolbar's pop-up), a pane's file opened by the desktop in its web
// browser, and the side pane shown or hidden. The enable states of the pane commands
// come from SessionCommandRules.
#pragma once

#include "platform/DocumentOpener.h"

class ZandolinXFrame;

void BindBrowserViewCommands(ZandolinXFrame& frame);
// Starts the desktop's opener; tests put a fake. Empty: the platform's own.
void SetBrowserProgramStarter(zdPlatform::ProgramStarter starter);
