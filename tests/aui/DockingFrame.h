// A shown frame with four panes round a centre, managed by the docking layer.
#pragma once

#include "GuiEvents.h"

#include "aui/zdAuiManager.h"

#include <wx/frame.h>
#include <wx/textctrl.h>

#include <map>
#include <string>

// Sets up a real frame with a managed docking layout for tests and opens up the manager's
// protected state to them. DockingFrame builds the window, its centre and four side panes, and
// runs the first layout; ProbeManager then answers questions from the parts, docks and action that
// the toolkit's base class keeps. Those parts are as fresh as the last layout, so a test changes a
// pane's record, calls Update and only then asks for rectangles.
class ProbeManager : public zdAuiManager
{
public:
    using zdAuiManager::zdAuiManager;

    // The first sash part between a dock and the centre.
    wxRect DockSashRect()
    {
        for (size_t i = 0; i < m_uiParts.GetCount(); ++i)
            if (m_uiParts.Item(i).type == wxAuiDockUIPart::typeDockSizer)
                return m_uiParts.Item(i).rect;
        return wxRect();
    }
    // The caption button of a pane, in the managed window's coordinates.
    wxRect ButtonRect(const wxString& pane, int button)
    {
        for (size_t i = 0; i < m_uiParts.GetCount(); ++i) {
            const wxAuiDockUIPart& part = m_uiParts.Item(i);
            // Parts such as sashes belong to no pane, so the pane pointer is tested before its
            // name is read.
            if (part.type == wxAuiDockUIPart::typePaneButton && part.pane &&
                part.pane->name == pane && part.button == button)
                return part.rect;
        }
        return wxRect();
    }
    bool RefusesDropHere()
    {
        // A copy, so that whatever ProcessDockResult writes into its first argument leaves the
        // record of Top alone.
        wxAuiPaneInfo target = GetPane("Top");
        return !ProcessDockResult(target, GetPane("Right"));
    }
    // Zero is the toolkit's actionNone: no drag, resize or button press is under way.
    int Action() const { return m_action; }
    // A layout by the toolkit's own code, as its floating-frame paths run one.
    void ToolkitUpdate() { wxAuiManager::Update(); }
    wxFrame* HintWindow() const { return m_hintWnd; }
    size_t DockCount() const { return m_docks.GetCount(); }
};

struct DockingFrame
{
    // Captions by pane name; the names stay whatever the captions say.
    explicit DockingFrame(
        const std::map<std::string, std::string>& captions = {
            {"Left", "Left"}, {"Right", "Right"}, {"Top", "Top"}, {"Bottom", "Bottom"}})
    {
        frame = new wxFrame(nullptr, wxID_ANY, "docking", wxPoint(0, 0), wxSize(800, 600));
        manager.SetManagedWindow(frame);
        centre = new wxTextCtrl(frame, wxID_ANY, "centre");
        manager.AddPane(centre, wxAuiPaneInfo().Name("Centre").CenterPane());
        const struct
        {
            const char* name;
            int direction;
        } sides[] = {{"Left", wxAUI_DOCK_LEFT},
                     {"Right", wxAUI_DOCK_RIGHT},
                     {"Top", wxAUI_DOCK_TOP},
                     {"Bottom", wxAUI_DOCK_BOTTOM}};
        // The captions are read with at(), which throws for a missing key, so a caller with its
        // own map has to give all four names.
        for (const auto& side : sides) {
            auto* window =
                new wxTextCtrl(frame, wxID_ANY, side.name, wxDefaultPosition, wxSize(120, 90));
            windows[side.name] = window;
            manager.AddPane(window, wxAuiPaneInfo()
                                        .Name(side.name)
                                        .Caption(captions.at(side.name))
                                        .Direction(side.direction)
                                        .BestSize(120, 90)
                                        .PinButton()
                                        .MaximizeButton());
        }
        // AddPane only files the records; this one Update lays out all five panes together.
        manager.Update();
        frame->Show();
        FlushEvents();
    }

    ~DockingFrame()
    {
        // The manager hooks into the frame's event handling, so it lets go before the frame is
        // destroyed. Destroy on a top-level window is deferred, and the flush gives it the chance
        // to happen before the next test.
        manager.UnInit();
        frame->Destroy();
        FlushEvents();
    }

    DockingFrame(const DockingFrame&) = delete;
    DockingFrame& operator=(const DockingFrame&) = delete;

    // This is the manager's own record, not a copy: changes made through it show at the next
    // Update.
    wxAuiPaneInfo& Pane(const char* name) { return manager.GetPane(name); }
    wxRect CentreRect() { return manager.GetPane("Centre").rect; }

    wxFrame* frame = nullptr;
    ProbeManager manager;
    wxTextCtrl* centre = nullptr;
    std::map<std::string, wxWindow*> windows;
};
