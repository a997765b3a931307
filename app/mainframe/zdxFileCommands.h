// The File menu's Open First, Open Second and Open Third: the open dialog of that pane
// of the active text or binary session, which loads the chosen file; folder sessions
// are left to the later folder views. Save As and Save Changes act in the text modes
// only and do nothing elsewhere. Save Result writes the active session's report.
#pragma once

class ZandolinXFrame;

void BindFileCommands(ZandolinXFrame& frame);
