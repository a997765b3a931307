// What a binary pane and its hex view need of the compare window that hosts
// them: the session's binary comparison (zdxBinaryHost), the difference
// navigator, the view settings, the other side's view, and the window's
// commands a pane starts. The compare window implements it; tests use a fake
// in a plain frame.
#pragma once

#include <cstdint>
#include <functional>

class CBinaryNavigation;
class wxString;
class wxWindow;
namespace orvThemes {
class orvComboBox;
}
class zdxBinaryCtrl;
class zdxBinaryHost;

class zdxBinaryPaneController
{
public:
    virtual ~zdxBinaryPaneController() = default;

    virtual zdxBinaryHost& GetHost() = 0;
    // Null while the window has none.
    virtual CBinaryNavigation* GetNavigator() = 0;

    // The session shows the offset column.
    virtual bool ShowLineNumbers() const = 0;
    // 16, or 10 when offsets are shown in decimal.
    virtual int OffsetRadix() const = 0;
    // The application's synchronised scrolling.
    virtual bool SyncVerticalScroll() const = 0;
    virtual bool SyncHorizontalScroll() const = 0;
    // The setting "Load file/folder before comparision".
    virtual bool LoadBeforeCompare() const = 0;
    // The hex view of the other pane; null when there is none.
    virtual zdxBinaryCtrl* GetOtherView(const zdxBinaryCtrl* view) = 0;

    // A click in a view: its side (1 or 2) and row become the active ones.
    virtual void SetActiveSide(int side) = 0;
    virtual void SetActiveLine(std::int64_t row) = 0;
    // Compares again: side -1 both, 1 or 2 only that side.
    virtual void OnBinaryRefresh(int side, bool loadOnly) = 0;
    virtual void EnableGoButton(bool enable) = 0;
    virtual void UpdateTabCaption() = 0;
    // Where a side's Open dialog starts: its last used path or the path in its box, as
    // "Browse Folder Path to be used" says; the home folder when neither is known.
    virtual wxString OpenDialogStart(int side, const wxString& boxPath) = 0;
    // The path a side's box text stands for: the side's file when the box shows the
    // title the command line gave that file, else the text itself.
    virtual wxString PathOfBoxText(int side, const wxString& text) const = 0;
    // A file was chosen in a side's Open dialog: the sides' paths are the last used ones.
    virtual void RememberLastUsedPaths() = 0;
    // A side let its file go (closed, or another one put in its place): nothing the last
    // comparison found holds any more, neither its summary nor its differences.
    virtual void ForgetComparison() = 0;

    // The file-name box of side (1 or 2), made inside parent with id: a path typed
    // and entered or picked from its history goes to onPath, a file dropped on it
    // into that side's pane.
    using PathHandler = std::function<void(const wxString& path)>;
    virtual orvThemes::orvComboBox* CreateFileCombo(wxWindow* parent, int id, int side,
                                                    PathHandler onPath) = 0;
};
