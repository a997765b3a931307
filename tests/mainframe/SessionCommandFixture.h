// A main window with one session of the files a test writes, compared as a person
// starts it (paths put into the panes, then Go), and the commands sent as menu clicks.
// Context menus are caught instead of popped up: the test reads them and clicks one.
#pragma once

#include "MainFrameFixture.h"

#include "comparewindow/zdxFolderCompareWindow.h"
#include "folderview/CZDTreeCtrlEx.h"
#include "mainframe/zdxContextMenuPopup.h"
#include "mainframe/zdxSessionPage.h"
#include "support/TempDir.h"
#include "textview/CListCtrlText3Ex.h"
#include "treelist/orvTreeListMainWindow.h"

#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/textdlg.h>

#include <optional>
#include <string>
#include <vector>

class SessionCommands : public MainFrame
{
protected:
    void SetUp() override
    {
        sandbox.Settings().m_promptOnMerge = 4; // merges are made without asking
        MainFrame::SetUp();
        SetContextMenuPopper([this](wxWindow&, wxMenu& menu, const wxPoint&) {
            shown.clear();
            ReadMenu(menu, "");
        });
    }
    void TearDown() override
    {
        SetContextMenuPopper({});
        MainFrame::TearDown();
    }

    // A session of mode on the files with these contents, compared.
    zdxSessionPage& Open(int mode, const std::vector<std::string>& contents)
    {
        frame->CloseAllButFirstSession();
        zdxSessionPage* page = frame->ActiveSessionPage();
        if (page->GetCompareMode() != mode)
            page->SwitchCompareMode(mode);
        for (size_t i = 0; i < contents.size(); ++i) {
            paths.push_back(files.File("file" + std::to_string(i + 1) + ".txt"));
            TempDir::WriteFile(paths.back(), contents[i]);
            page->SetPanePath(static_cast<int>(i) + 1, paths.back());
        }
        page->StartComparison();
        EXPECT_TRUE(Finished(*page));
        return *page;
    }
    // A folder session of the two folders, put into the panes (not yet compared).
    zdxFolderCompareWindow* FolderSessionOf(const std::string& a, const std::string& b)
    {
        frame->CloseAllButFirstSession();
        zdxSessionPage* page = frame->ActiveSessionPage();
        page->SwitchCompareMode(1);
        // By content and through subfolders: the tests' files may differ in bytes only.
        page->Settings().folderCompareMethod = 1;
        page->FolderOptions().SetRecursy(1, -1);
        page->SetPanePath(1, a);
        page->SetPanePath(2, b);
        return page->FolderSession();
    }
    // A session of the three folders, put into the panes (not yet compared).
    zdxFolderCompareWindow* ThreeFolderSessionOf(const std::string roots[3])
    {
        frame->CloseAllButFirstSession();
        zdxSessionPage* page = frame->ActiveSessionPage();
        // What an earlier step started on the page ends before it changes its sides.
        PumpUntil([&] { return !page->FolderSession() || !page->FolderSession()->IsBusy(); });
        page->SwitchCompareMode(2);
        for (int side = 0; side < 3; ++side)
            page->SetPanePath(side + 1, roots[side]);
        return page->FolderSession();
    }
    // A check item clicked into the checked state (or out of it).
    void Checked(int id, bool checked)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetInt(checked ? 1 : 0);
        frame->ProcessWindowEvent(event);
    }
    // The check mark the update rules give; unset when they leave it alone.
    std::optional<bool> CheckMark(int id)
    {
        wxUpdateUIEvent update(id);
        update.SetEventObject(frame);
        frame->ProcessWindowEvent(update);
        return update.GetSetChecked() ? std::optional<bool>(update.GetChecked()) : std::nullopt;
    }
    // OK for the next modal dialog (the save question), once it is up.
    static void AcceptNextDialog()
    {
        wxTheApp->CallAfter([] {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) {
                    dialog->EndModal(wxID_OK);
                    return;
                }
            AcceptNextDialog();
        });
    }
    // Types text into the next modal text-entry dialog and presses OK, once it is up.
    static void TypeIntoNextEntry(const wxString& text)
    {
        wxTheApp->CallAfter([text] {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto entry = dynamic_cast<wxTextEntryDialog*>(window);
                    entry && entry->IsModal()) {
                    entry->SetValue(text);
                    entry->EndModal(wxID_OK);
                    return;
                }
            TypeIntoNextEntry(text);
        });
    }
    // Saves the merged panes as the save question offers.
    void SaveChanges(zdxSessionPage& page)
    {
        AcceptNextDialog();
        Command(30007);
        EXPECT_TRUE(Finished(page));
    }
    // A left click on a row of a text pane, as the mouse sends it.
    void LeftClick(CListCtrlText3Ex* view, int row)
    {
        wxMouseEvent click(wxEVT_LEFT_DOWN);
        click.m_y = row * view->RowHeight() + 2;
        click.SetEventObject(view);
        view->HandleWindowEvent(click);
    }
    // A right-click on a row of a text pane, as the mouse sends it.
    void RightClick(CListCtrlText3Ex* view, int row)
    {
        wxMouseEvent click(wxEVT_RIGHT_DOWN);
        click.m_y = row * view->RowHeight() + 2;
        click.SetEventObject(view);
        shown.clear(); // a menu not shown leaves nothing to read
        view->HandleWindowEvent(click);
    }
    // A click on the row named name of a side's folder view, as the mouse sends it;
    // control adds the row to the selection.
    void ClickRow(zdxFolderCompareWindow& session, int side, const wxString& name,
                  bool right = false, bool control = false)
    {
        if (right)
            PressOnRow(session, side, name, {wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP}, control);
        else
            PressOnRow(session, side, name, {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}, control);
    }
    // A double click on the row, as the mouse sends it.
    void DoubleClickRow(zdxFolderCompareWindow& session, int side, const wxString& name)
    {
        PressOnRow(session, side, name,
                   {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_LEFT_UP}, false);
    }
    // A right-click on the main frame's client area, as the toolkit reports it.
    void RightClickClientArea()
    {
        wxContextMenuEvent event(wxEVT_CONTEXT_MENU, frame->GetId(),
                                 frame->ClientToScreen(wxPoint(5, 5)));
        event.SetEventObject(frame);
        shown.clear();
        frame->HandleWindowEvent(event);
    }
    // The item of the caught menu with this label ("Submenu/Item" inside a submenu).
    struct ShownItem
    {
        std::string path;
        int id;
        bool enabled;
        bool hasBitmap;
    };
    const ShownItem* Item(const std::string& path) const
    {
        for (const ShownItem& item : shown)
            if (item.path == path)
                return &item;
        return nullptr;
    }
    std::vector<ShownItem> shown;
    TempDir files;
    std::vector<std::string> paths;

private:
    void PressOnRow(zdxFolderCompareWindow& session, int side, const wxString& name,
                    const std::vector<wxEventType>& presses, bool control)
    {
        CZDTreeCtrlEx& view = *session.View(side);
        wxTreeItemId item;
        for (wxTreeItemId at = view.GetNext(view.GetRootItem()); at.IsOk() && !item.IsOk();
             at = view.GetNext(at))
            if (view.RecordOf(at) && name == view.RecordOf(at)->name)
                item = at;
        wxRect rect;
        ASSERT_TRUE(view.GetBoundingRect(item, rect)) << name;
        for (wxWindow* child : view.GetChildren())
            if (auto* rows = dynamic_cast<orvTreeListMainWindow*>(child))
                for (wxEventType type : presses) {
                    wxMouseEvent event(type);
                    event.SetPosition(rect.GetPosition() + wxPoint(rect.width / 2, 3));
                    event.m_leftDown = type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK;
                    event.m_rightDown = type == wxEVT_RIGHT_DOWN;
                    event.m_controlDown = control;
                    event.SetEventObject(rows);
                    rows->GetEventHandler()->ProcessEvent(event);
                }
        wxYield();
    }
    void ReadMenu(wxMenu& menu, const std::string& prefix)
    {
        for (wxMenuItem* item : menu.GetMenuItems()) {
            if (item->IsSeparator())
                continue;
            const std::string path = prefix + item->GetItemLabelText().ToStdString();
            if (item->GetSubMenu())
                ReadMenu(*item->GetSubMenu(), path + "/");
            else
                shown.push_back({path, item->GetId(), item->IsEnabled(), item->GetBitmap().IsOk()});
        }
    }
};
