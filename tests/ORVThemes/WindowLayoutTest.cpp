#include "ORVThemes/WindowLayout.h"

#include "ThemeTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using orvThemes::Color;
using orvThemes::WindowLayout;

void Read(WindowLayout& layout, const std::string& children)
{
    themeTest::ReadInto(layout, "<Window>" + children + "</Window>");
}

std::string ColorOf(const WindowLayout& layout, const std::string& id)
{
    return layout.Colors().at(id)->GetColor().GetString();
}

TEST(WindowLayout, HasEveryEntryUnderItsIdWithItsDefault)
{
    const WindowLayout layout;
    EXPECT_EQ(layout.Colors().size(), 41u);
    EXPECT_EQ(layout.Gradients().size(), 15u);
    for (const auto& [id, color] : layout.Colors()) {
        EXPECT_EQ(color->xmlId_, id);
        EXPECT_EQ(color->GetColor().GetString(), "#FFFFFF");
    }
    for (const auto& [id, gradient] : layout.Gradients()) {
        EXPECT_EQ(gradient->xmlId_, id);
        EXPECT_EQ(gradient->GetGradient().Start.GetString(), "#808080");
        EXPECT_EQ(gradient->GetGradient().Finish.GetString(), "#C0C0C0");
    }
    EXPECT_EQ(layout.Colors().at("ID_FILETAB_TEXT"), &layout.fileTabText_);
    EXPECT_EQ(layout.Gradients().at("ID_TOOLBAR_GRADIENT"), &layout.toolbarGradient_);
}

TEST(WindowLayout, AnEmptySectionDerivesTheNewerEntries)
{
    WindowLayout layout;
    Read(layout, "");
    const std::vector<std::pair<std::string, std::string>> derived = {
        {"ID_FILETAB_CONTROLBUTTONS", "#000000"},
        {"ID_FILETAB_CONTROLBUTTONS_BACKGROUND_HIGHLIGHT", "#303030"},
        {"ID_SPLITTER_DIVIDER", "#E0E0E0"},
        {"ID_SCROLLBAR_KNOB", "#909090"},
        {"ID_SCROLLBAR_KNOB_HIGHLIGHTED", "#C0C0C0"},
        {"ID_MENU_TOP_LEVEL_TEXT_DISABLED", "#7F7F7F"},
        {"ID_MENU_ITEM_CHECKED_BACKGROUND_TOGGLE", "#FFFFFF"},
        {"ID_MENU_ITEM_BORDER_TOGGLE", "#FFFFFF"},
        {"ID_TOOLBAR_CUSTOMIZE_BUTTON_ICON", "#000000"},
        {"ID_FILETAB_BUTTON", "#FFFFFF"},
        {"ID_APPLICATION_BACKGROUND", "#FFFFFF"},
    };
    for (const auto& [id, value] : derived)
        EXPECT_EQ(ColorOf(layout, id), value) << id;
    for (const auto& entry : layout.Colors())
        EXPECT_FALSE(entry.second->loaded_) << entry.first;
}

TEST(WindowLayout, DerivesFromTheEntriesTheFileSupplies)
{
    WindowLayout layout;
    Read(layout,
         "<Color ID=\"ID_MENU_ITEM_BACKGROUND_HIGHLIGHT\" Value=\"#25527F\"/>"
         "<Color ID=\"ID_MENU_ITEM_BORDER_HIGHLIGHT\" Value=\"#D0E0F0\"/>"
         "<Color ID=\"ID_MENU_TOP_LEVEL_TEXT\" Value=\"#A39F97\"/>"
         "<Gradient ID=\"ID_APPLICATION_PANE_DIVIDER\" Start=\"#31302C\" Finish=\"#31302C\"/>"
         "<Gradient ID=\"ID_TOOLBAR_GRADIENT\" Start=\"#010203\" Finish=\"#040506\"/>"
         "<Color ID=\"ID_DOCKABLE_WINDOW_CAPTION_BUTTON_HIGHLIGHT\" Value=\"#123456\"/>"
         "<Color ID=\"ID_DOCKABLE_WINDOW_CAPTION_TEXT\" Value=\"#ABCDEF\"/>"
         "<Color ID=\"ID_FILETAB_BUTTON_BACKGROUND_HIGHLIGHT\" Value=\"#654321\"/>");
    EXPECT_EQ(ColorOf(layout, "ID_MENU_ITEM_CHECKED_BACKGROUND_TOGGLE"), "#2C6298");
    EXPECT_EQ(ColorOf(layout, "ID_MENU_ITEM_BORDER_TOGGLE"), "#F9FFFF");
    EXPECT_EQ(ColorOf(layout, "ID_MENU_TOP_LEVEL_TEXT_DISABLED"), "#514F4B");
    EXPECT_EQ(ColorOf(layout, "ID_SPLITTER_DIVIDER"), "#494842");
    EXPECT_EQ(layout.dockableWindowHiddenBackground_.GetGradient(),
              layout.toolbarGradient_.GetGradient());
    EXPECT_EQ(ColorOf(layout, "ID_DOCKABLE_WINDOW_HIDDEN_TEXT_AND_BORDER"), "#ABCDEF");
    // A supplied entry stays; its unsupplied neighbour is derived.
    EXPECT_EQ(ColorOf(layout, "ID_FILETAB_BUTTON_BACKGROUND_HIGHLIGHT"), "#654321");
    EXPECT_EQ(ColorOf(layout, "ID_FILETAB_CONTROLBUTTONS_BACKGROUND_HIGHLIGHT"), "#303030");
    EXPECT_TRUE(layout.fileTabButtonBackgroundHighlight_.loaded_);
    EXPECT_FALSE(layout.fileTabControlButtonsBackgroundHighlight_.loaded_);
}

TEST(WindowLayout, ReadsLenientlyAndTheLaterDuplicateWins)
{
    WindowLayout layout;
    Read(layout, "<!-- a comment --> text "
                 "<Color ID=\"ID_TOOLBAR_GRADIENT\" Value=\"#102030\"/>"
                 "<Gradient ID=\"ID_FILETAB_TEXT\" Start=\"#111111\" Finish=\"#222222\"/>"
                 "<Color ID=\"ID_UNKNOWN\" Value=\"#333333\"/>"
                 "<Color ID=\"ID_HEADER_TEXT\" Value=\"#444444\"/>"
                 "<Color ID=\"ID_HEADER_TEXT\" Value=\"#555555\"/>"
                 "<Color ID=\"ID_HEADER_BORDER\"/>"
                 "<Gradient ID=\"ID_STATUSBAR_GRADIENT\" Finish=\"#666666\"/>"
                 "<Other ID=\"ID_BUTTON_TEXT\" Value=\"#777777\"/>");
    EXPECT_EQ(layout.toolbarGradient_.GetGradient().Start.GetString(), "#102030");
    EXPECT_EQ(layout.toolbarGradient_.GetGradient().Finish.GetString(), "#102030");
    EXPECT_TRUE(layout.toolbarGradient_.loaded_);
    EXPECT_EQ(ColorOf(layout, "ID_FILETAB_TEXT"), "#FFFFFF");
    EXPECT_EQ(ColorOf(layout, "ID_HEADER_TEXT"), "#555555");
    EXPECT_EQ(ColorOf(layout, "ID_HEADER_BORDER"), "#FFFFFF");
    EXPECT_EQ(layout.statusBarGradient_.GetGradient().Start.GetString(), "#808080");
    EXPECT_EQ(layout.statusBarGradient_.GetGradient().Finish.GetString(), "#666666");
    EXPECT_EQ(ColorOf(layout, "ID_BUTTON_TEXT"), "#FFFFFF");
}

TEST(WindowLayout, WritesTheFontThenColoursThenGradientsInIdOrder)
{
    WindowLayout layout;
    Read(layout, "<Font Category=\"Dockable Windows\" Face=\"F\" Size=\"10\"/>");
    themeTest::Scratch scratch;
    layout.ParseToXML(scratch.Parent());
    const xmlNode* window = scratch.Parent()->children;
    std::vector<std::string> tags, ids;
    for (const xmlNode* child = window->children; child; child = child->next) {
        tags.emplace_back(reinterpret_cast<const char*>(child->name));
        if (child->properties &&
            std::string("ID") == reinterpret_cast<const char*>(child->properties->name))
            ids.push_back(orvThemes::AttributeText(child->properties));
    }
    ASSERT_EQ(tags.size(), 57u);
    EXPECT_EQ(tags[0], "Font");
    EXPECT_EQ(std::count(tags.begin(), tags.end(), "Color"), 41);
    EXPECT_TRUE(std::all_of(tags.begin() + 42, tags.end(),
                            [](const std::string& tag) { return tag == "Gradient"; }));
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.begin() + 41));
    EXPECT_TRUE(std::is_sorted(ids.begin() + 41, ids.end()));
    EXPECT_EQ(ids.front(), "ID_APPLICATION_BACKGROUND");
}

TEST(WindowLayout, CopiesAreIndependentAndKeepTheirOwnMaps)
{
    WindowLayout original;
    Read(original, "<Color ID=\"ID_FILETAB_TEXT\" Value=\"#010101\"/>");
    WindowLayout copy(original);
    EXPECT_EQ(copy, original);
    EXPECT_EQ(copy.Colors().at("ID_FILETAB_TEXT"), &copy.fileTabText_);
    EXPECT_FALSE(copy.fileTabText_.loaded_);
    copy.fileTabText_.GetColor() = Color(9, 9, 9);
    EXPECT_NE(copy, original);
    EXPECT_EQ(ColorOf(original, "ID_FILETAB_TEXT"), "#010101");

    WindowLayout assigned;
    assigned = original;
    EXPECT_EQ(assigned, original);
    EXPECT_EQ(assigned.fileTabText_.xmlId_, "ID_FILETAB_TEXT");
    original.dockableWindowFont_.face = "F";
    original.dockableWindowFont_.size = 9;
    EXPECT_NE(assigned, original);
}

} // namespace
