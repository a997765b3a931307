// A synchronisation session's own copies of the program's synchronisation settings:
// taken from the store when its window opens, kept while it is open, and given again
// only by the update of open sessions. User-interface thread.
#pragma once

struct SyncSessionOptions
{
    bool showLog = false; // "SyncShowLogInOutWnd"
    // The "do not show again" words of the three notices about changed actions.
    unsigned childrenPrompt = 1; // "SyncChildrenPrompt"
    unsigned parentsPrompt = 1;  // "SyncParentsPrompt"
    unsigned reSyncPrompt = 1;   // "SyncReSyncPrompt"
};
