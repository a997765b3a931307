// Notices that a session's files were changed by another program since the session
// last looked at them. Per pane it keeps the path and the modification time last
// seen; a check compares each pane's regular file with that record, asks about a
// changed one and says which panes are to be read again. A pane whose path changed,
// or that was never seen, is recorded without asking; in the folder modes every pane
// is recorded silently.
//
// The window's thread only: the compare workers never record times, their comparison
// records its files before it starts them.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <vector>

enum class ReloadAnswer
{
    Yes, // read this file again
    No,  // keep the loaded text; ask again only after a further change
    All, // read every loaded file again, ask nothing more
    None // read nothing, ask nothing more
};

struct stCheckedPane
{
    wxString path;
    bool pathSet = false;
};

class FileChangeCheck
{
public:
    using Ask = std::function<ReloadAnswer(int pane, const wxString& path)>;

    struct Outcome
    {
        std::vector<int> reload; // panes 1 to 3 to read again, in order
        bool all = false;        // the user answered All
    };

    // Records the panes' times as they are now (after the program wrote a file).
    void Store(const stCheckedPane (&panes)[3]);
    Outcome Check(const stCheckedPane (&panes)[3], bool folderMode, bool storeSilently,
                  const Ask& ask);

private:
    struct Seen
    {
        wxString path;
        std::int64_t time = 0; // nanoseconds; 0 never seen
    };
    // The pane's file time now; 0 when it is not a regular file.
    static std::int64_t TimeOf(const stCheckedPane& pane, bool folderMode);

    Seen m_seen[3];
};
