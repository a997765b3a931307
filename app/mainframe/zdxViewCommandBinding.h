// Binds the view, option, toolbar, theme and saved-session commands to the main
// window, ahead of the rows bound before: a command none of them carries out goes
// on to those rows.
#pragma once

#include <functional>

class ZandolinXFrame;

// closing: whether the main window is closing.
void BindViewCommands(ZandolinXFrame& frame, std::function<bool()> closing);
