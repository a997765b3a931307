// The themed remote tree and transfer queue as they are drawn, in the default light
// theme and a dark one: every part shows its theme's background, and no text of a
// row is cut or covered. With ZD_SHOTS set, the drawings are kept there as PNGs.
#include "RemoteWindowsFixture.h"

#include "../../ORVThemes/ThemeTestSupport.h"
#include "../../ORVThemes/WidgetSnapshot.h"

#include "Net/events/NetEventData.h"
#include "Net/events/NetEventIds.h"
#include "Net/events/NetEvents.h"
#include "Net/wx/NetQueueItem.h"
#include "Net/wx/orvNetQueueControl.h"
#include "Net/wx/orvNetTreeControl.h"
#include "Net/wx/zdxThemedControlsObjectFactory.h"
#include "ORVThemes/ThemePropertyNetQueueItem.h"
#include "ORVThemes/ThemePropertyTreeCtrl.h"
#include "ORVThemes/wx/ToolkitConversions.h"

#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <cstdlib>

namespace {

// Copies the drawing pixel by pixel, leaving out any transparency. The result of the save is not
// checked, so a folder that cannot be written to does not by itself fail the test.
void Keep(const themeTest::WidgetSnapshot& shot, const std::string& name)
{
    const char* folder = std::getenv("ZD_SHOTS");
    if (!folder)
        return;
    wxImage image(shot.Width(), shot.Height());
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x) {
            const wxColour c = shot.At(x, y);
            image.SetRGB(x, y, c.Red(), c.Green(), c.Blue());
        }
    image.SaveFile(std::string(folder) + "/" + name + ".png", wxBITMAP_TYPE_PNG);
}

// The parameter is the name of the theme to load. WithParamInterface is added separately because
// the base fixture already derives from testing::Test, which TestWithParam would bring in a second
// time.
class RemoteLooks : public RemoteWindowsFixture, public testing::WithParamInterface<const char*>
{
protected:
    // Serves the tree and the queue alike, and the event is handled before this returns, so the
    // rows are in their final state without waiting for workers.
    void Deliver(wxEvtHandler* target, int id, const orv::NetEventData& data)
    {
        orvCommandEvent event(orvEVT_NET_PROTOCOL_EVENT, id);
        event.SetClientObject(new orv::NetEventData(data));
        target->ProcessEvent(event);
    }

    // The operation serves as id, as shown name and as the end of the address. The error text is
    // filled in whatever success says, so it is present even for a transfer that goes well.
    orv::NetEventData Transfer(const wxString& operation, int command, double done, double total,
                               bool success)
    {
        orv::NetEventData data;
        data.operationId = operation;
        data.itemName = operation;
        data.command = command;
        data.doneBytes = done;
        data.totalBytes = total;
        data.success = success;
        data.errorText = "550 Failed to open file.";
        data.url = "ftp://127.0.0.1/pub/" + operation;
        return data;
    }
};

TEST_P(RemoteLooks, TreeAndQueueShowTheirThemeWithNothingCut)
{
    themeTest::LibraryScope scope;
    // The theme is loaded before the factory makes the controls, so they are created under it.
    scope.Library().LoadDefaultThemes(GetParam());
    SetAccounts({Account("A", "loopback FTP", 0), Account("B", "loopback SFTP", 0)});
    zdxThemedControlsObjectFactory factory;
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    frame->SetSize(760, 360);
    orv::NetTreeControl* tree = factory.CreateNetTreeControl(
        manager.get(), frame, orv::NetTreeControl::kWindowId, wxDefaultPosition, wxSize(260, 340),
        orv::NetTreeControl::kStyle);
    orv::NetQueueControl* queue = factory.CreateNetQueueControl(manager.get(), frame, wxID_ANY,
                                                                wxDefaultPosition, wxDefaultSize);
    // The tree has proportion 0 and keeps its width of 260; the queue has proportion 1 and takes
    // the rest, a little under 500 of the frame's 760.
    sizer->Add(tree, 0, wxEXPAND);
    sizer->Add(queue, 1, wxEXPAND);
    frame->SetSizer(sizer);

    orv::NetEventData listing;
    listing.accountId = "A";
    listing.success = true;
    listing.remoteInfo = "/home/user";
    listing.items = {Listed("docs", orv::FileItemTypeDirectory),
                     Listed("a rather long file name.txt", orv::FileItemTypeFile)};
    tree->Expand(tree->GetAccountItem("A"));
    // The listing is handed over directly after the expansion, so the tree shows these entries
    // without a wait for the fake's answer.
    Deliver(tree->GetEventHandler(), orv::orvID_NET_PROTOCOL_LIST, listing);
    // Each row stops at another stage: waiting.bin only begins, moving.bin stands at 460000 of
    // 1000000, or 46 percent, and failed.bin begins and ends without success.
    for (const auto& [name, done, total, success, ends] :
         {std::make_tuple("waiting.bin", 0.0, 0.0, true, false),
          std::make_tuple("moving.bin", 460000.0, 1000000.0, true, false),
          std::make_tuple("failed.bin", 0.0, 0.0, false, true)}) {
        Deliver(queue->GetEventHandler(), orv::orvID_NET_PROTOCOL_PROGRESS_BEGIN,
                Transfer(name, orv::NetCommandFileDownload, 0, 0, true));
        if (total > 0)
            Deliver(queue->GetEventHandler(), orv::orvID_NET_PROTOCOL_PROGRESS,
                    Transfer(name, orv::NetCommandFileDownload, done, total, success));
        if (ends)
            Deliver(queue->GetEventHandler(), orv::orvID_NET_PROTOCOL_PROGRESS_END,
                    Transfer(name, orv::NetCommandFileDownload, done, total, success));
    }
    // The sizes have to be final and the drawing done before the snapshots, as the checks below
    // read both pixels and positions.
    frame->Layout();
    themeTest::Settle();

    const themeTest::WidgetSnapshot treeShot(*tree);
    Keep(treeShot, std::string("tree-") + GetParam());
    const wxColour treeBackground =
        orvThemes::wxCol(orvThemes::ThemePropertyTreeCtrl().background_);
    // This point, 8 pixels in from the lower right corner, lies clear of the few items, so it
    // shows the bare background.
    EXPECT_EQ(treeShot.At(treeShot.Width() - 8, treeShot.Height() - 8), treeBackground);
    const themeTest::WidgetSnapshot queueShot(*queue);
    Keep(queueShot, std::string("queue-") + GetParam());

    const wxColour rowBackground =
        orvThemes::wxCol(orvThemes::ThemePropertyNetQueueItem().background_);
    for (const auto& [operation, row] : queue->Rows()) {
        SCOPED_TRACE(operation.ToStdString());
        const themeTest::WidgetSnapshot rowShot(*row);
        EXPECT_EQ(rowShot.At(1, 1), rowBackground);
        // A child's GetRect is relative to its parent, so the row's area is taken from (0, 0) and
        // not from the row's own position.
        const wxRect inside(wxPoint(0, 0), row->GetClientSize());
        for (wxStaticText* text :
             {row->GetFileText(), row->GetStatusText(), row->GetProgressText()}) {
            EXPECT_TRUE(inside.Contains(text->GetRect())) << text->GetLabel();
            // Lying inside the row is not enough: a label squeezed below its best width would pass
            // that check and still be cut.
            EXPECT_GE(text->GetSize().x, text->GetBestSize().x) << text->GetLabel();
        }
        // GetRight is the last column inside the rectangle: a name at x 10 with width 50 ends at
        // 59, so a status text starting at 60 passes.
        EXPECT_LE(row->GetFileText()->GetRect().GetRight(),
                  row->GetStatusText()->GetRect().GetLeft());
        // The bar's empty track, down its far end, stays near the row's own colour
        // (the widget draws nothing around the track: those pixels stay black).
        if (row->GetGauge()->IsShown()) {
            const themeTest::WidgetSnapshot gaugeShot(*row->GetGauge());
            // Weighs the channels by how bright they look. The weights add up to 1000, so the
            // result stays within 0 to 255: white gives 255, and full green alone 149.
            const auto brightness = [](const wxColour& c) {
                return (c.Red() * 299 + c.Green() * 587 + c.Blue() * 114) / 1000;
            };
            int farthest = 0;
            // The column 6 pixels from the right end lies beyond the filled part of a bar at 46
            // percent, so it shows the track. The largest distance counts, so one bright pixel is
            // enough to fail.
            for (int y = 0; y < gaugeShot.Height(); ++y)
                if (gaugeShot.At(gaugeShot.Width() - 6, y) != *wxBLACK)
                    farthest = std::max(
                        farthest, std::abs(brightness(gaugeShot.At(gaugeShot.Width() - 6, y)) -
                                           brightness(rowBackground)));
            EXPECT_LT(farthest, 90) << "the track stands out of the row";
        }
    }
}

// Runs the test once for each theme. The same parameter ends the names of the kept drawings, so
// one run does not overwrite the other's.
INSTANTIATE_TEST_SUITE_P(DefaultAndDark, RemoteLooks,
                         testing::Values(orvThemes::ThemeLibrary::MODERN_LIGHT,
                                         orvThemes::ThemeLibrary::MIDNIGHT));

} // namespace
