// The main window's commands whose handlers wait for a part of the program that is not
// there yet, with the part each waits for: the catch-all command row says "This command
// is not available yet." for them, and does nothing for every other id (as the command
// catalogue's ids without a handler, or a handler that does nothing in the session's
// compare mode, do nothing). Some commands of the built compare modes act differently
// in a folder session and wait there only. A table of data; display-free.
#pragma once

#include <vector>

struct zdxPendingCommand
{
    int id;
    const char* waitsFor; // the part of the program, as the closing notes name it
    bool folderSessionsOnly;
};

// The entry of id when it waits in a session of the compare mode (0 without a session);
// null when the command is not waiting there.
const zdxPendingCommand* FindPendingCommand(int id, int compareMode);
const std::vector<zdxPendingCommand>& PendingCommands();
