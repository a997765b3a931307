// A main window for the menu and toolbar window tests: a frame with a docking
// manager, the menus built from the default menu file, and the session the rebuilds
// see, set by the test.
#pragma once

#include "ORVThemes/ThemeTestSupport.h"
#include "menus/wx/AppMenus.h"
#include "menus/wx/MenuHost.h"
#include "menus/wx/ToolbarManager.h"

#include "aui/zdAuiManager.h"

#include <wx/frame.h>

#include <memory>

class MenuTestHost : public zdxMenuHost, public zdxToolbarHost
{
public:
    MenuTestHost()
        : frame_(new wxFrame(nullptr, wxID_ANY, "menus", wxDefaultPosition, wxSize(900, 600)))
    {
        themes_.Library().LoadDefaultThemes(orvThemes::ThemeLibrary::MIDNIGHT);
        docking_.SetManagedWindow(frame_);
    }
    ~MenuTestHost() override
    {
        toolbars_.reset();
        docking_.UnInit();
        frame_->Destroy();
    }

    zdxMenuSession ActiveSession() const override { return session; }
    CToolbarManager* ToolbarManager() override { return toolbars_.get(); }
    zdAuiManager* DockingManager() override { return &docking_; }
    std::vector<wxString> ThemeNames() const override { return themes; }
    wxWindow* AcceleratorWindow() override { return frame_; }
    wxWindow* ToolbarParent() override { return frame_; }
    void SetMainAuiToolBar(wxAuiToolBar* toolbar) override { mainToolbar = toolbar; }
    void UpdateToolbarMenu() override { ++toolbarMenuUpdates; }

    // The toolbars from the file at path (the defaults when there is none).
    CToolbarManager& MakeToolbars(const std::string& path, zdxCommandMaps& commands)
    {
        toolbars_ = std::make_unique<CToolbarManager>(commands.ToolbarCommands());
        toolbars_->SetFilePath(path);
        toolbars_->SetDockingManager(&docking_);
        toolbars_->SetFrame(this);
        toolbars_->LoadToolbars();
        toolbars_->CreateToolbars();
        toolbars_->DisplayToolbars();
        return *toolbars_;
    }

    wxFrame* Frame() const { return frame_; }

    zdxMenuSession session;
    std::vector<wxString> themes;
    wxAuiToolBar* mainToolbar = nullptr;
    int toolbarMenuUpdates = 0;

private:
    themeTest::LibraryScope themes_;
    wxFrame* frame_;
    zdAuiManager docking_;
    std::unique_ptr<CToolbarManager> toolbars_;
};
