// Hands the first path dropped on a window (a pane, a path box) to a loader, as
// DroppedFileName cleans it; a dropped text gives the path it names.
#pragma once

#include "appgui/FilesOrTextDropTarget.h"
#include "files/DroppedPath.h"

#include <functional>

class FirstPathDropTarget : public FilesOrTextDropTarget
{
public:
    explicit FirstPathDropTarget(std::function<void(const wxString&)> load)
        : m_load(std::move(load))
    {
    }
    bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& names) override
    {
        if (names.empty())
            return false;
        m_load(FirstDroppedPath(names));
        return true;
    }

private:
    std::function<void(const wxString&)> m_load;
};
