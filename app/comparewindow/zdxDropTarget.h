// A drop target of the compare window: files or folders dropped on a pane, its
// header or its path box, or a text naming one, are handed to the window for that pane.
#pragma once

#include "appgui/FilesOrTextDropTarget.h"

#include <functional>

// Where a drop lands (the window's own numbering of its drop places).
enum TARGET_TYPE
{
    TARGET_BINARY_PANE = 0,
    TARGET_TEXT_HEADER = 1,
    TARGET_FOLDER_PANE = 2,
    TARGET_TEXT_LIST = 3,
    TARGET_TEXT_COMBO = 4,
    TARGET_HEX_VIEW = 5,
    TARGET_BINARY_COMBO = 6,
    TARGET_FOLDER_TREE = 7,
    TARGET_FOLDER_COMBO = 8
};

class zdxDropTarget : public FilesOrTextDropTarget
{
public:
    // The first dropped path goes to the pane.
    using DropHandler = std::function<void(int pane, TARGET_TYPE type, const wxString& path)>;

    zdxDropTarget(int pane, TARGET_TYPE type, DropHandler onDrop);
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& files) override;

private:
    int m_pane;
    TARGET_TYPE m_type;
    DropHandler m_onDrop;
};
