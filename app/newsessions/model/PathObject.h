// One path as the session windows pass it around: what an address bar sends, what a
// session checks and stores for a pane, what a bar's history holds. A plain value of
// the user-interface thread; it owns its remote items.
#pragma once

#include "newsessions/model/RemoteFileItem.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <cstdint>
#include <memory>
#include <vector>

class PathObject
{
public:
    PathObject();
    // The date-times are never copied: a copy keeps its own (invalid) ones.
    PathObject(const PathObject& other);
    PathObject& operator=(const PathObject& other);
    virtual ~PathObject() = default;

    void CopyPathObjectData(const PathObject& other);
    // Every text empty, every flag false, no remote items; the date-times stay.
    void ResetPathObjectData(bool initial);
    // Display path, path (exactly, case counts) and path flag; nothing else.
    bool IsPathEqual(const PathObject& other) const;

    wxString m_path;
    wxString m_displayPath;
    int64_t m_userValue = 0;
    wxDateTime m_dateTime1;
    wxDateTime m_dateTime2;
    wxDateTime m_dateTime3;
    bool m_valid = false; // passed the session's check
    wxString m_aux1;
    wxString m_aux2;
    bool m_noPath = false; // stands for no path: an empty text is checked instead
    bool m_pathFlag = false;
    std::unique_ptr<std::vector<RemoteFileItem>> m_ftpItems; // null: none
    wxString m_info1;
    wxString m_accountName; // the remote account found for a remote path
    wxString m_info3;
    wxString m_info4;
    wxString m_info5;
    bool m_infoFlag = false;
    wxString m_info6;
};
