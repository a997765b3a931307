// Two binary panes hosted in a plain frame, with a compare window's part
// played by a fake: comparisons run at once on the calling thread through the
// real worker and driver, and their results reach the real panes.
#pragma once

#include "ORVThemes/wx/orvComboBox.h"
#include "appgui/FirstPathDropTarget.h"
#include "binary/BinaryCompareWorker.h"
#include "binary/CBinaryCompareDriver.h"
#include "binary/CBinaryNavigation.h"
#include "binary/zdxBinaryHostFake.h"
#include "binaryview/zdxBinaryCompareFrm.h"
#include "binaryview/zdxBinaryCtrl.h"
#include "binaryview/zdxBinaryPaneController.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/sizer.h>

// Answers the worker's and driver's host calls with the real panes. Sides run 1 and 2 while panes
// is indexed from 0, so side 2 is panes[1]. The item count, draw and clear overrides run the
// fake's version first and then pass the call on to the panes.
class PaneSessionHost : public FakeBinaryHost
{
public:
    explicit PaneSessionHost(int mode) : FakeBinaryHost(mode) {}
    zdxBinaryViewLink* GetBinaryView(int side) override
    {
        // A side with no pane yet yields null here. The other overrides use the pane unchecked, so
        // both entries must be filled before a comparison runs.
        return panes[side - 1] ? panes[side - 1]->GetBinaryListCtrl() : nullptr;
    }
    void SetItemCountBin(int side, std::int64_t rows) override
    {
        FakeBinaryHost::SetItemCountBin(side, rows);
        panes[side - 1]->SetItemCountBin(rows);
    }
    void DrawBinaryList(int side) override
    {
        FakeBinaryHost::DrawBinaryList(side);
        // The pane's draw call takes a side counted from 0, unlike the host's: side 2 is passed as
        // 1.
        panes[side - 1]->DrawList(static_cast<unsigned char>(side - 1));
    }
    void ClearBinaryViews() override
    {
        FakeBinaryHost::ClearBinaryViews();
        for (zdxBinaryCompareFrm* pane : panes)
            pane->ClearBinaryCtrl();
    }

    // Filled by PaneFrame and not owned here. The panes are children of its wxFrame and die with
    // it, so these pointers must not be used after that.
    zdxBinaryCompareFrm* panes[2] = {nullptr, nullptr};
};

class PaneController : public zdxBinaryPaneController
{
public:
    explicit PaneController(int mode) : host(mode) {}

    zdxBinaryHost& GetHost() override { return host; }
    CBinaryNavigation* GetNavigator() override { return &navigation; }
    bool ShowLineNumbers() const override { return lineNumbers; }
    int OffsetRadix() const override { return 16; }
    bool SyncVerticalScroll() const override { return syncScroll; }
    bool SyncHorizontalScroll() const override { return syncScroll; }
    bool LoadBeforeCompare() const override { return false; }
    // Matches the view by address and returns its opposite: a hit at i = 0 gives the view of
    // panes[1]. A view in neither pane gives null. Both panes must exist, as neither is checked.
    zdxBinaryCtrl* GetOtherView(const zdxBinaryCtrl* view) override
    {
        for (int i = 0; i < 2; ++i)
            if (host.panes[i]->GetBinaryListCtrl() == view)
                return host.panes[1 - i]->GetBinaryListCtrl();
        return nullptr;
    }
    void SetActiveSide(int side) override { host.activeSide = side; }
    void SetActiveLine(std::int64_t row) override { host.activeLine = row; }
    // Runs the whole comparison before returning, so a caller can look at the panes straight away.
    void OnBinaryRefresh(int side, bool loadOnly) override
    {
        ++refreshes;
        host.single = side;
        // Navigation and summary are emptied before the worker runs, so a repeated refresh does
        // not add to the previous run's results. The driver writes its output only after the
        // worker has returned.
        navigation.Reset();
        host.session.summary.clear();
        CBinaryCompareDriver driver(&host);
        BinaryCompareThread(&host, &driver, loadOnly);
        driver.WriteOutputString();
    }
    void EnableGoButton(bool enable) override { go = enable; }
    void UpdateTabCaption() override { ++captions; }
    void ForgetComparison() override { ++forgotten; }
    wxString OpenDialogStart(int, const wxString& boxPath) override
    {
        // The first non-empty choice wins: lastUsed, then the box's own path, then the home folder
        // with a slash. With lastUsed empty and "/tmp/a" in the box, the result is "/tmp/a".
        return !lastUsed.empty() ? lastUsed : !boxPath.empty() ? boxPath : wxGetHomeDir() + "/";
    }
    wxString PathOfBoxText(int, const wxString& text) const override { return text; }
    void RememberLastUsedPaths() override { ++remembered; }
    // A plain themed box: Enter hands its text over, a pick the entry's.
    orvThemes::orvComboBox* CreateFileCombo(wxWindow* parent, int id, int side,
                                            PathHandler onPath) override
    {
        auto* box =
            new orvThemes::orvComboBox(0, parent, id, wxString(), wxDefaultPosition, wxDefaultSize,
                                       wxArrayString(), wxCB_DROPDOWN | wxTE_PROCESS_ENTER);
        // Both handlers hold the bare box pointer. They are bound to the box itself, so they go
        // when it does.
        box->Bind(wxEVT_TEXT_ENTER, [box, onPath](wxCommandEvent&) { onPath(box->GetValue()); });
        box->Bind(wxEVT_COMBOBOX, [box, onPath](wxCommandEvent& event) {
            // wxNOT_FOUND is -1 and would turn into a huge index in the unsigned cast below.
            if (event.GetSelection() != wxNOT_FOUND)
                onPath(box->GetString(static_cast<unsigned>(event.GetSelection())));
        });
        // The box takes ownership of the drop target. The pane is looked up at the time of the
        // drop, so the box can be created before its pane is stored in host.panes.
        box->SetDropTarget(new FirstPathDropTarget(
            [this, side](const wxString& path) { host.panes[side - 1]->LoadDroppedFile(path); }));
        return box;
    }

    PaneSessionHost host;
    // Must stay below host: members are built in order of declaration and destroyed in reverse, so
    // host outlives the navigation that holds its address.
    CBinaryNavigation navigation{&host};
    bool lineNumbers = true;
    bool syncScroll = true;
    int refreshes = 0;
    bool go = false;
    int captions = 0;
    int forgotten = 0;
    wxString lastUsed;
    int remembered = 0;
};

// A frame holding the two panes side by side.
class PaneFrame
{
public:
    explicit PaneFrame(PaneController& controller, wxSize size = {1400, 400})
    {
        frame = new wxFrame(nullptr, wxID_ANY, "binary", {0, 0}, size);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        for (int side = 1; side <= 2; ++side) {
            controller.host.panes[side - 1] = new zdxBinaryCompareFrm(frame, controller, side);
            row->Add(controller.host.panes[side - 1], 1, wxEXPAND);
        }
        // Needs the list controls of both panes, so it has to follow the loop.
        controller.navigation.SetFrames(controller.host.panes[0]->GetBinaryListCtrl(),
                                        controller.host.panes[1]->GetBinaryListCtrl());
        frame->SetSizer(row);
        frame->Show();
        frame->Layout();
        // Handles the pending show and size events, so the panes have been laid out before a test
        // uses them.
        wxYield();
    }
    ~PaneFrame()
    {
        // Destroying a top-level window only queues its deletion. The idle pass deletes it here,
        // while the controller the panes were given still exists.
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    wxFrame* frame;
};
