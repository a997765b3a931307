// The themed remote tree, transfer list and transfer rows: what they show without
// the remote subsystem behind them, rows made by the factory, and how a theme
// change reaches rows and the list's scrolled area.
#include "ORVThemes/ThemePropertyNetQueueItem.h"
#include "ORVThemes/wx/ToolkitConversions.h"
#include "ORVThemes/wx/orvNetQueueControl.h"
#include "ORVThemes/wx/orvNetQueueItem.h"
#include "ORVThemes/wx/orvNetTreeControl.h"

#include "ThemeTestSupport.h"

#include <wx/frame.h>

#include <gtest/gtest.h>

namespace {

using namespace orvThemes;

// The host's factory as the remote library will get it: themed rows.
class ThemedRows : public NetQueueItemFactory
{
public:
    wxWindow* CreateNetQueueItem(orvNetQueueControl* list, int id, const wxPoint& pos,
                                 const wxSize& size, long style) override
    {
        ++made;
        return new orvNetQueueItem(0, list, id, pos, size, style);
    }
    int made = 0;
};

class OneAccount : public NetTreeSource
{
public:
    bool FillNetTree(wxTreeCtrl& tree, const wxTreeItemId& root) override
    {
        tree.AppendItem(root, "ftp.example.org");
        return true;
    }
};

class Unlistable : public NetTreeSource
{
public:
    bool FillNetTree(wxTreeCtrl&, const wxTreeItemId&) override { return false; }
};

class RemoteViews : public ::testing::Test
{
protected:
    RemoteViews()
    {
        scope_.Library().LoadDefaultThemes(ThemeLibrary::MIDNIGHT);
        frame_ = new wxFrame(nullptr, wxID_ANY, "remote", {0, 0}, {500, 400});
    }
    ~RemoteViews() override
    {
        frame_->Destroy();
        wxTheApp->ProcessIdle();
    }

    // The texts of the root's children.
    static std::vector<wxString> Children(wxTreeCtrl& tree)
    {
        std::vector<wxString> texts;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree.GetFirstChild(tree.GetRootItem(), cookie); child.IsOk();
             child = tree.GetNextChild(tree.GetRootItem(), cookie))
            texts.push_back(tree.GetItemText(child));
        return texts;
    }

    themeTest::LibraryScope scope_;
    wxFrame* frame_ = nullptr;
};

TEST_F(RemoteViews, TheTreeSaysRemoteFilesAreNotAvailableUnlessItsManagerListsThem)
{
    OneAccount account;
    Unlistable unlistable;
    const struct
    {
        const char* name;
        NetTreeSource* manager;
        std::vector<wxString> expected;
    } cases[] = {
        {"no manager", nullptr, {orvNetTreeControl::NotAvailableText()}},
        {"listing fails", &unlistable, {orvNetTreeControl::NotAvailableText()}},
        {"listed", &account, {"ftp.example.org"}},
    };
    for (const auto& c : cases) {
        auto* tree = new orvNetTreeControl(0, c.manager, frame_);
        EXPECT_EQ(Children(*tree), c.expected) << c.name;
        EXPECT_EQ(tree->GetBackgroundColour(), wxCol(ThemePropertyTreeCtrl().background_));
    }
    auto* later = new orvNetTreeControl;
    EXPECT_TRUE(later->Create(3, &account, frame_));
    EXPECT_EQ(later->GetThemeContext(), 3);
    EXPECT_EQ(Children(*later), std::vector<wxString>{"ftp.example.org"});
}

TEST_F(RemoteViews, TheListSaysTransfersAreNotAvailableWithoutAFactory)
{
    auto* list = new orvNetQueueControl(0, nullptr, frame_, wxID_ANY, {0, 0}, {400, 300}, 0);
    EXPECT_EQ(list->AddItem(), nullptr);
    ASSERT_EQ(list->GetChildren().size(), 1u);
    EXPECT_EQ(list->GetChildren().front()->GetLabel(), orvNetQueueControl::NotAvailableText());
    // A style asking for neither scroll bar gets both.
    EXPECT_TRUE(list->HasFlag(wxVSCROLL));
    EXPECT_TRUE(list->HasFlag(wxHSCROLL));
}

TEST_F(RemoteViews, RowsTakeTheThemeFontOnTheirTextsAndGaugeButNotOnTheCancelButton)
{
    ThemedRows factory;
    auto* list = new orvNetQueueControl(0, &factory, frame_);
    auto* row = dynamic_cast<orvNetQueueItem*>(list->AddItem());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(factory.made, 1);
    const wxFont cancelFont = row->GetCancelButton()->GetFont();
    EXPECT_EQ(row->GetCancelButton()->GetId(), orvNetQueueItem::ID_CANCEL_TRANSFER);

    ASSERT_TRUE(scope_.Library().SetCurrent("Modern Light"));
    ThemableControl::ApplyThemes();
    const ThemePropertyNetQueueItem bundle;
    const wxFont themed = GetWxFont(bundle.font_);
    for (wxWindow* part :
         std::initializer_list<wxWindow*>{row, row->GetFileText(), row->GetStatusText(),
                                          row->GetProgressText(), row->GetGauge()})
        EXPECT_EQ(part->GetFont(), themed) << part->GetLabel();
    EXPECT_EQ(row->GetCancelButton()->GetFont(), cancelFont);
    EXPECT_EQ(row->GetBackgroundColour(), wxCol(bundle.background_));

    // A row added after the change shows the current theme at once.
    auto* added = static_cast<orvNetQueueItem*>(list->AddItem());
    EXPECT_EQ(added->GetFileText()->GetFont(), themed);
    EXPECT_EQ(added->GetBackgroundColour(), wxCol(bundle.background_));
}

TEST_F(RemoteViews, AfterAThemeChangeTheScrolledAreaCoversEveryRow)
{
    ThemedRows factory;
    auto* list = new orvNetQueueControl(0, &factory, frame_, wxID_ANY, {0, 0}, {400, 300});
    for (int i = 0; i < 12; ++i)
        list->AddItem();
    // A much larger font for the dockable windows: every row grows.
    Font& font =
        (*scope_.Library().GetCurrentIterator())->theme_->GetWindowLayout().dockableWindowFont_;
    font.face = "DejaVu Sans";
    font.size = 30;
    ThemableControl::ApplyThemes();
    int rows = 0;
    for (wxWindow* row : list->GetChildren())
        rows += row->GetBestSize().y;
    EXPECT_GT(rows, 300);
    EXPECT_GE(list->GetVirtualSize().y, rows);
}

} // namespace
