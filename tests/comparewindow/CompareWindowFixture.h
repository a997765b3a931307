// A compare window as a tab of a plain frame's notebook over files the test writes,
// with the frame's status bar as the window's status bar; prompts are answered by
// the script, and waits end with a time-out instead of hanging.
#pragma once

#include "Config/SettingsSandbox.h"
#include "ORVThemes/ThemeLibrary.h"
#include "comparewindow/zdMDIChildFrame.h"
#include "comparewindow/zdxCompareWindowOwner.h"
#include "sessions/PathHistories.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include "textcompare/CTextModes.h"
#include "textview/CListCtrlText3Ex.h"
#include <functional>
#include <wx/menu.h>

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/statusbr.h>

#include <chrono>
#include <thread>

// Answers the save dialog with a path (empty: cancelled) and, for Save As, a format;
// counts the questions and keeps the format it was offered.
class ScriptedSaveAs : public zdxSaveAsChooser
{
public:
    explicit ScriptedSaveAs(std::string path, stSaveFormat format = stSaveFormat())
        : m_path(std::move(path)), m_format(format)
    {
    }
    bool Choose(int, const wxString&, wxString& path, stSaveFormat* format) override
    {
        ++calls;
        if (format)
            offered = *format;
        if (m_path.empty())
            return false;
        path = wxString::FromUTF8(m_path);
        if (format)
            *format = m_format;
        return true;
    }

    int calls = 0;
    stSaveFormat offered;

private:
    std::string m_path;
    stSaveFormat m_format;
};

class NotebookFrame : public wxFrame, public zdxCompareWindowOwner
{
public:
    NotebookFrame() : wxFrame(nullptr, wxID_ANY, "sessions", wxDefaultPosition, wxSize(1000, 600))
    {
        notebook = new wxNotebook(this, wxID_ANY);
        CreateStatusBar(5);
    }
    // The sessions go while the frame is whole, as the main window's do: events their
    // workers queued still reach this frame's members.
    ~NotebookFrame() override { notebook->DeleteAllPages(); }
    void SetStatusText(int field, const wxString& text) override
    {
        ++statusWrites;
        wxFrame::SetStatusText(text, field);
    }
    void SetSessionCaption(wxWindow* window, const wxString& caption) override
    {
        const int page = notebook->FindPage(window);
        if (page != wxNOT_FOUND)
            notebook->SetPageText(static_cast<size_t>(page), caption);
        captions.push_back(caption);
    }
    void WriteToOutput(const wxString& text) override { output.push_back(text); }
    PathHistories* Histories() override { return histories; }
    wxString Status(int field) const { return GetStatusBar()->GetStatusText(field); }
    // Menus are handed to the test instead of being shown.
    void ShowMenu(wxWindow&, wxMenu& menu, const wxPoint&) override
    {
        if (menuShown)
            menuShown(menu);
    }

    wxNotebook* notebook;
    std::function<void(wxMenu&)> menuShown;
    std::vector<wxString> captions;
    std::vector<wxString> output;
    PathHistories* histories = nullptr;
    int statusWrites = 0;
};

class CompareWindowFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        orvThemes::ThemeLibrary::Init(orvThemes::Theme::MODE_COMPARE);
        orvThemes::ThemeLibrary::Get().LoadDefaultThemes(orvThemes::ThemeLibrary::MIDNIGHT);
    }
    static void TearDownTestSuite() { orvThemes::ThemeLibrary::Done(); }

    void SetUp() override
    {
        settings.Settings().m_promptOnMerge = 4; // merges are made without asking
        // A comparison shows its first difference, where the tests' merges start.
        settings.Settings().m_moveToFirstDifferenceAfterComparing = true;
        frame = new NotebookFrame;
        frame->Show();
    }
    void TearDown() override
    {
        frame->Destroy(); // the window waits for a running comparison as it goes
        wxYield();
    }

    std::string Write(const std::string& name, const std::string& contents)
    {
        const std::string path = dir.File(name);
        TempDir::WriteFile(path, contents);
        return path;
    }
    // A new tab of mode with the given files.
    zdMDIChildFrame& Open(int mode, const std::string& a = "", const std::string& b = "",
                          const std::string& c = "")
    {
        const wxString paths[3] = {wxString::FromUTF8(a), wxString::FromUTF8(b),
                                   wxString::FromUTF8(c)};
        window = new zdMDIChildFrame(frame->notebook, frame, mode, paths);
        AddPage();
        return *window;
    }
    void AddPage()
    {
        frame->notebook->AddPage(window, window->TabCaption(), true);
        frame->Layout();
        wxYield();
    }
    // Runs the event loop until the window's comparison has ended.
    bool WaitForComparison(int seconds = 20)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        do {
            wxYield();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } while (window->IsCompareRunning() && std::chrono::steady_clock::now() < end);
        wxYield();
        return !window->IsCompareRunning();
    }
    void ClickGo()
    {
        // The folder layout's Go is a button, the others' a tool.
        wxWindow* go = window->GoButton();
        wxCommandEvent click(dynamic_cast<wxButton*>(go) ? wxEVT_BUTTON : wxEVT_TOOL,
                             zdMDIChildFrame::kGoId);
        click.SetEventObject(go);
        go->GetEventHandler()->ProcessEvent(click);
    }

    // A left click at (x, y) of a window, as the mouse sends it.
    static void Click(wxWindow& target, int x, int y)
    {
        wxMouseEvent event(wxEVT_LEFT_DOWN);
        event.SetPosition(wxPoint(x, y));
        event.SetEventObject(&target);
        target.GetEventHandler()->ProcessEvent(event);
    }
    // Clicks row of a pane (its first character column).
    void ClickRow(int pane, int row)
    {
        CListCtrlText3Ex* view = window->PaneView(pane);
        Click(*view, 1, row * view->RowHeight() + 1);
    }

    TempDir dir;
    SettingsSandbox settings;
    ScriptedPrompts prompts;
    NotebookFrame* frame = nullptr;
    zdMDIChildFrame* window = nullptr;
};
