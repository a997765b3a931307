// What a folder side's pane and address bar need of the compare window that hosts
// them: its folder session, loading and closing a side through it, the side's path
// box and drop targets, the settings the bar reads. The compare window implements it.
// User-interface thread.
#pragma once

#include <functional>
#include <wx/string.h>

class DirTreeFrame;
class wxDropTarget;
class wxWindow;
namespace orvThemes {
class orvComboBox;
}

class zdxFolderPaneHost
{
public:
    using PathHandler = std::function<void(const wxString& path)>;

    virtual ~zdxFolderPaneHost() = default;

    // The window is in a folder mode with its folder session.
    virtual bool HasFolderSession() const = 0;
    // Loads path into side (1-3) as a typed path is loaded: checked, and when refused
    // the side is unloaded and the reason said. True when the side holds it.
    virtual bool LoadFolderSide(int side, const wxString& path) = 0;
    // A file given to side instead of a folder: offered as a file comparison. True when
    // the window is to switch to it; false leaves the session as it was.
    virtual bool OfferFileComparison(int side, const wxString& path) = 0;
    // The side lets its folder go; its box's history stays.
    virtual void CloseFolderSide(int side) = 0;
    // The side's path box made in parent with id: an entry chosen goes to onPath (the
    // clear-history entry only clears), a path typed and entered to onEnter; a drop goes
    // to onDrop.
    virtual orvThemes::orvComboBox* CreateFolderBox(wxWindow* parent, int id, int side,
                                                    PathHandler onPath, PathHandler onEnter,
                                                    PathHandler onDrop) = 0;
    // Go: the sides are compared as they are loaded.
    virtual void CompareFolderSides() = 0;
    // A drop target for side's pane or view (kind: the window's drop place).
    virtual wxDropTarget* NewFolderDropTarget(int side, int kind, PathHandler onDrop) = 0;
    // The last used path of side in the session's mode (where the dialog opens).
    virtual wxString LastUsedPath(int side) = 0;
    // The pane of side, null when the window has none.
    virtual DirTreeFrame* GetDirFrm(int side) = 0;
};
