// The themed directory control: top-level sections from the mounted volumes, a
// themed tree and a themed borderless filter choice inside, and its volume
// notification object released with it.
#include "ORVThemes/wx/ToolkitConversions.h"
#include "ORVThemes/wx/orvDirCtrl.h"
#include "ORVThemes/wx/orvDirFilterListCtrl.h"
#include "ORVThemes/wx/orvTreeCtrl.h"

#include "ThemeTestSupport.h"
#include "support/TempDir.h"

#include <wx/filefn.h>
#include <wx/frame.h>

#include <gtest/gtest.h>

namespace {

using namespace orvThemes;
using zdPlatform::MountedVolume;

// Each filter is a description and a pattern split by a bar, so this string holds two filters, the
// count the choice is later expected to show.
const char* const kFilters = "All files (*)|*|Text (*.txt)|*.txt";

// A directory control over a fixed list of volumes, which counts its mount hook.
class FixedVolumesDirCtrl : public orvDirCtrl
{
public:
    explicit FixedVolumesDirCtrl(std::vector<MountedVolume> volumes) : volumes_(std::move(volumes))
    {
    }
    // Replaces the hook with a counter, so a test can tell that a volume change arrived without
    // mounting anything.
    void MountUnmountNotification() override { ++notified; }
    int notified = 0;

protected:
    // The sections come from this list instead of the machine's real mounts, which keeps the
    // expected labels the same everywhere.
    std::vector<MountedVolume> MountedVolumes() const override { return volumes_; }

private:
    std::vector<MountedVolume> volumes_;
};

// The writable flag picks the section's icon: the tests expect a drive for true and a CD-ROM for
// false.
MountedVolume FixedVolume(const std::string& path, const std::string& name, bool writable)
{
    MountedVolume volume;
    volume.path = path;
    volume.name = name;
    volume.writable = writable;
    return volume;
}

struct Section
{
    wxString label;
    int image;
    bool operator==(const Section& other) const
    {
        return label == other.label && image == other.image;
    }
};

// Collects the direct children of the root in display order, without descending. The cookie
// carries the position of the walk, so the same variable must go to both calls.
std::vector<Section> Sections(orvDirCtrl& dirs)
{
    wxTreeCtrl& tree = *dirs.GetTreeCtrl();
    std::vector<Section> sections;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree.GetFirstChild(dirs.GetRootId(), cookie); child.IsOk();
         child = tree.GetNextChild(dirs.GetRootId(), cookie))
        sections.push_back({tree.GetItemText(child), tree.GetItemImage(child)});
    return sections;
}

class DirCtrl : public ::testing::Test
{
protected:
    DirCtrl()
    {
        // The theme is loaded before any window exists, so controls created in a test find
        // Midnight as the current theme.
        scope_.Library().LoadDefaultThemes(ThemeLibrary::MIDNIGHT);
        frame_ = new wxFrame(nullptr, wxID_ANY, "folders", {0, 0}, {300, 400});
    }
    ~DirCtrl() override
    {
        frame_->Destroy();
        // Destroy only queues a top-level window for deletion, and idle processing carries it out.
        // Doing it here means the frame and its children go while scope_ still exists, since
        // members are destroyed after this body.
        wxTheApp->ProcessIdle();
    }

    themeTest::LibraryScope scope_;
    wxFrame* frame_ = nullptr;
};

TEST_F(DirCtrl, TopLevelSectionsAreTheMountedVolumes)
{
    TempDir dir;
    const std::string data = dir.Path() + "/data";
    const std::string disc = dir.Path() + "/disc";
    ASSERT_TRUE(wxMkdir(data) && wxMkdir(disc));
    auto* dirs = new FixedVolumesDirCtrl(
        {FixedVolume(data, "data", true), FixedVolume(disc, "disc", false)});
    ASSERT_TRUE(dirs->Create(frame_, wxID_ANY, data));
    EXPECT_EQ(Sections(*dirs), (std::vector<Section>{{"data", wxFileIconsTable::drive},
                                                     {"disc", wxFileIconsTable::cdrom}}));
    EXPECT_NE(dynamic_cast<orvTreeCtrl*>(dirs->GetTreeCtrl()), nullptr);

    // An empty volume list has to give an empty tree, with no default section put in its place.
    auto* none = new FixedVolumesDirCtrl({});
    ASSERT_TRUE(none->Create(frame_));
    EXPECT_TRUE(Sections(*none).empty());
}

TEST_F(DirCtrl, TheFilterChoiceIsThemedAndBorderlessAndOnlyThereWithFilters)
{
    // The choice needs both the style flag and a filter text; either one alone leaves
    // GetFilterListCtrl returning null.
    const struct
    {
        const char* name;
        long style;
        const char* filter;
        bool expected;
    } cases[] = {
        {"filters shown", wxDIRCTRL_SHOW_FILTERS, kFilters, true},
        {"no filter style", 0, kFilters, false},
        {"no filter text", wxDIRCTRL_SHOW_FILTERS, "", false},
    };
    for (const auto& c : cases) {
        auto* dirs = new FixedVolumesDirCtrl({});
        ASSERT_TRUE(dirs->Create(frame_, wxID_ANY, "/", {0, 0}, {300, 400}, c.style, c.filter));
        wxDirFilterListCtrl* choice = dirs->GetFilterListCtrl();
        EXPECT_EQ(choice != nullptr, c.expected) << c.name;
        if (!choice)
            continue;
        EXPECT_NE(dynamic_cast<orvDirFilterListCtrl*>(choice), nullptr);
        EXPECT_TRUE(choice->HasFlag(wxBORDER_NONE));
        EXPECT_EQ(choice->GetCount(), 2u);
        // Below the tree, 3 pixels apart, across the whole width.
        const wxRect tree = dirs->GetTreeCtrl()->GetRect();
        // GetBottom is the last row inside the tree, so 1 leads to the first row below it and 3
        // more make the gap.
        EXPECT_EQ(choice->GetRect().y, tree.GetBottom() + 1 + 3);
        EXPECT_EQ(choice->GetRect().width, dirs->GetClientSize().x);
        // Choosing a filter reaches the control.
        choice->SetSelection(1);
        // SetSelection changes the choice without sending an event, so the test builds the one a
        // user's click would cause. A command event can travel up to parent windows, so handlers
        // on the choice or above it can be reached.
        wxCommandEvent chosen(wxEVT_CHOICE, choice->GetId());
        chosen.SetEventObject(choice);
        chosen.SetInt(1);
        choice->GetEventHandler()->ProcessEvent(chosen);
        EXPECT_EQ(dirs->GetFilterIndex(), 1);
        dirs->SetFilter("Images (*.png)|*.png");
        // The new text replaces the old filters instead of adding to them, and the existing choice
        // is refilled: 2 entries become 1.
        EXPECT_EQ(choice->GetCount(), 1u);
    }
}

TEST_F(DirCtrl, TheBackgroundWaitsForTheOwnerOrAThemeChange)
{
    auto* dirs = new FixedVolumesDirCtrl({});
    ASSERT_TRUE(dirs->Create(frame_));
    const wxColour midnight = wxCol(ThemePropertyDirCtrl().background_);
    // Creating the control leaves its background unthemed; the colour arrives with the first
    // ApplyTheme call.
    EXPECT_NE(dirs->GetBackgroundColour(), midnight);
    dirs->ApplyTheme();
    EXPECT_EQ(dirs->GetBackgroundColour(), midnight);
    ASSERT_TRUE(scope_.Library().SetCurrent("Modern Light"));
    // The static call has to reach this control without being given it. The expected colour is
    // read again afterwards, because midnight still holds the old theme's value.
    ThemableControl::ApplyThemes();
    EXPECT_EQ(dirs->GetBackgroundColour(), wxCol(ThemePropertyDirCtrl().background_));
}

TEST_F(DirCtrl, TheNotificationObjectCallsTheHookAndGoesWithTheControl)
{
    auto* dirs = new FixedVolumesDirCtrl({});
    // The object is there before Create, so it comes with construction and does not depend on a
    // window.
    ASSERT_NE(dirs->GetNotificationObject(), nullptr);
    dirs->GetNotificationObject()->VolumesChanged();
    EXPECT_EQ(dirs->notified, 1);
    dirs->DeleteNotificationObject();
    EXPECT_EQ(dirs->GetNotificationObject(), nullptr);
    // A second call must do nothing, since the pointer is already null.
    dirs->DeleteNotificationObject();
    // Destroy releases the object before the window goes, the destructor of a
    // control only deleted releases it there; either way once (the sanitizer
    // build would report a second release).
    ASSERT_TRUE(dirs->Create(frame_));
    EXPECT_TRUE(dirs->Destroy());
    wxTheApp->ProcessIdle();
    // The control is gone by now, so dirs must not be used again. Applying themes here would touch
    // a dead object if the control were still among those to be themed.
    ThemableControl::ApplyThemes();
    // No window is ever created for this one, so construction and destruction have to balance by
    // themselves.
    delete new FixedVolumesDirCtrl({});
}

} // namespace
