#include "menus/MenuConfigFiles.h"
#include "menus/MenuIndexList.h"
#include "menus/MenuLayout.h"
#include "menus/MenuRestore.h"
#include "menus/MenuTemplate.h"

#include "Config/SettingsSandbox.h"
#include "files/UserDirectories.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include <string>
#include <vector>

namespace {

std::string Native(const wxString& path)
{
    return std::string(path.fn_str());
}

const wchar_t* const kDefaultMenus[] = {L"&File",    L"&Edit",  L"&View",   L"&Session", L"&Mode",
                                        L"&Options", L"&Merge", L"&Layout", L"&Help"};
const std::size_t kEntryCounts[] = {24, 20, 30, 13, 8, 10, 16, 11, 6};

std::vector<wxString> Labels(const zdxMenuLayout& layout)
{
    std::vector<wxString> labels;
    for (const zdxMenuEntry& menu : layout.menus)
        labels.push_back(menu.label);
    return labels;
}

class MenuFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CreateZdxUserDirectory());
        path_ = GetMenuConfigXmlPath();
    }
    std::string Read() const { return TempDir::ReadFile(Native(path_)); }
    void Write(const std::string& text) const { TempDir::WriteFile(Native(path_), text); }

    SettingsSandbox sandbox_;
    wxString path_;
};

TEST_F(MenuFiles, TheTemplateGivesTheNineDefaultMenus)
{
    ASSERT_TRUE(WriteMenuConfigXml());
    const std::string text = Read();
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\"?>\n", 0), 0u);
    EXPECT_EQ(text.substr(text.size() - 17), "</ZDX_MENU_TOOL>\n");
    EXPECT_EQ(text.find("END_OF_MENU_TOOL_XML_FILE"), std::string::npos);
    const zdxMenuLayout layout = ReadMenuLayout(path_);
    ASSERT_EQ(layout.result, zdxMenuLayoutResult::kBuilt);
    ASSERT_EQ(layout.menus.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(layout.menus[i].label, kDefaultMenus[i]);
        EXPECT_EQ(layout.menus[i].children.size(), kEntryCounts[i]) << kDefaultMenus[i];
    }
    const zdxMenuEntry& fileIgnore = layout.menus[5].children[6];
    EXPECT_EQ(fileIgnore.label, wxS("F&ile Ignore Options"));
    EXPECT_EQ(fileIgnore.children.size(), 4u);
    EXPECT_NE(text.find("UID=\"c17998d8-93d1-4430-b15d-04ad157d1aef\""), std::string::npos);
}

TEST_F(MenuFiles, BothAmpersandFormsReadAlike)
{
    Write("<?xml version=\"1.0\" encoding=\"ASCII\"?>\n<ZDX_MENU_TOOL version=\"9\">\n<MenuBar>\n"
          "  <Menu Label=\"&amp;File\" UID=\"A\">\n    <CommandItem IDName=\"ID_FILE_EXIT\"/>\n"
          "  </Menu>\n  <Menu Label=\"&#38;Edit\" UID=\"B\"/>\n  <Other/>\n</MenuBar>\n"
          "</ZDX_MENU_TOOL>\n");
    const zdxMenuLayout layout = ReadMenuLayout(path_);
    ASSERT_EQ(layout.result, zdxMenuLayoutResult::kBuilt);
    EXPECT_EQ(Labels(layout), (std::vector<wxString>{wxS("&File"), wxS("&Edit")}));
    EXPECT_EQ(layout.menus[0].children.at(0).idName, wxS("ID_FILE_EXIT"));
}

TEST_F(MenuFiles, BrokenFilesGiveTheirResults)
{
    EXPECT_EQ(ReadMenuLayout(path_).result, zdxMenuLayoutResult::kNotParsed);
    Write("<ZDX_MENU_TOOL version=\"1\"><MenuBar><Menu Label=\"x\"");
    EXPECT_EQ(ReadMenuLayout(path_).result, zdxMenuLayoutResult::kNotParsed);
    Write("<ZDX_MENU_TOOL version=\"1\"><MenuBar/></ZDX_MENU_TOOL>");
    EXPECT_EQ(ReadMenuLayout(path_).result, zdxMenuLayoutResult::kEmptyMenuBar);
    Write("<ZDX_MENU_TOOL version=\"1\"><Other/></ZDX_MENU_TOOL>");
    EXPECT_EQ(ReadMenuLayout(path_).result, zdxMenuLayoutResult::kNotParsed);
}

TEST_F(MenuFiles, TheStartUpCheckRewritesWhatCannotBeKept)
{
    zdConfig& settings = sandbox_.Settings();
    EXPECT_TRUE(UpdateMenuConfigXMLFile(settings)); // no file
    EXPECT_EQ(settings.m_menuVersion, kMenuVersionStamp);
    const std::string fresh = Read();

    const std::string saved = "<?xml version=\"1.0\" encoding=\"ASCII\"?>\n"
                              "<ZDX_MENU_TOOL version=\"9.0.0.28\">\n  <MenuBar>\n"
                              "    <Menu Label=\"&amp;Mine\" UID=\"X\"/>\n  </MenuBar>\n"
                              "</ZDX_MENU_TOOL>\n";
    Write(saved);
    EXPECT_FALSE(UpdateMenuConfigXMLFile(settings)); // the user's file stays as it was
    EXPECT_EQ(Read(), saved);

    settings.m_menuVersion = 0; // an earlier layout stamp
    EXPECT_TRUE(UpdateMenuConfigXMLFile(settings));
    EXPECT_EQ(Read(), fresh);

    const std::string broken[] = {fresh.substr(0, fresh.size() / 2), // truncated
                                  "<ZDX_MENU_TOOL><MenuBar><Menu Label=\"a\" "
                                  "UID=\"b\"/></MenuBar></ZDX_MENU_TOOL>", // no version
                                  "<Other version=\"1\"><Item/></Other>",  // no menu bar
                                  "<ZDX_MENU_TOOL version=\"" + std::string(20 * 1024 * 1024, '9') +
                                      "\"><MenuBar/></ZDX_MENU_TOOL>",
                                  ""};
    for (const std::string& text : broken) {
        Write(text);
        EXPECT_TRUE(UpdateMenuConfigXMLFile(settings));
        EXPECT_EQ(Read(), fresh);
    }
}

TEST_F(MenuFiles, AFailedWriteKeepsTheOldFileAndTheStampUnset)
{
    const std::string old = "<ZDX_MENU_TOOL><MenuBar/></ZDX_MENU_TOOL>";
    Write(old);
    const std::string folder = Native(GetZdxUserDirectoryPath());
    const std::string sandbox = std::string(std::getenv("XDG_DATA_HOME")) + "/..";
    ASSERT_EQ(::chmod(folder.c_str(), 0500), 0);
    zdConfig& settings = sandbox_.Settings();
    EXPECT_TRUE(RunUnprivileged(
        [&] {
            return !UpdateMenuConfigXMLFile(settings) &&
                   settings.m_menuVersion != kMenuVersionStamp && Read() == old &&
                   WriteMenuConfigXmTempl().empty();
        },
        sandbox));
    ::chmod(folder.c_str(), 0700);
    EXPECT_TRUE(WriteMenuConfigXmTempl().EndsWith(wxS("MenuConfig.xml~Temp")));
}

TEST_F(MenuFiles, TheIndexListFindsMenusByLabel)
{
    Write(
        "<?xml version=\"1.0\"?>\n<ZDX_MENU_TOOL version=\"1\">\n<MenuBar>\n"
        "<Menu Label=\"&#38;File\" UID=\"A\">\n<Menu Label=\"Sub\" UID=\"S\"/>\n"
        "<CommandItem IDName=\"ID_FILE_EXIT\"/>\n</Menu>\n"
        "<Menu Label=\"&amp;Merge\" UID=\"B\"/>\n"
        "<Menu Label=\"Merge\" UID=\"C\">\n<Separator/>\n</Menu>\n</MenuBar>\n</ZDX_MENU_TOOL>\n");
    std::vector<wxString> list;
    FillMenuIndexes(path_, list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], wxS("<Menu Label=\"&#38;File\" UID=\"A\">^<Menu Label=\"Sub\" UID=\"S\"/>^"
                           "<CommandItem IDName=\"ID_FILE_EXIT\"/>^</Menu>"));
    EXPECT_EQ(GetMenuIndex(list, wxS("File")), 0);
    EXPECT_EQ(GetMenuIndex(list, wxS("Merge")), 1);
    EXPECT_EQ(GetMenuIndex(list, wxS("merge")), -1);
    EXPECT_EQ(GetMenuIndex(list, wxS("Sub")), -1);
    ::unlink(Native(path_).c_str());
    FillMenuIndexes(path_, list);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(GetMenuIndex(list, wxS("File")), -1);
}

// A file an earlier run wrote with its whole menu bar on one line reads as one written
// a tag a line.
TEST_F(MenuFiles, AFileWrittenOnOneLineIsReadTagByTag)
{
    std::string oneLine;
    for (const wxString& line : MenuTemplateLines()) {
        const std::string text = line.utf8_string();
        if (text == "END_OF_MENU_TOOL_XML_FILE")
            break;
        const std::size_t first = text.find_first_not_of(' ');
        if (first != std::string::npos)
            oneLine += text.substr(first);
        if (oneLine.rfind("<?xml", 0) == 0 && oneLine.find('\n') == std::string::npos)
            oneLine += "\n";
    }
    Write(oneLine + "<!-- end -->\n");
    ASSERT_LE(std::count(oneLine.begin(), oneLine.end(), '\n'), 1);
    std::vector<wxString> list;
    FillMenuIndexes(path_, list);
    ASSERT_EQ(list.size(), 9u);
    EXPECT_EQ(GetMenuIndex(list, wxS("Merge")), 6);
    EXPECT_EQ(GetMenuIndex(list, wxS("Help")), 8);
    ASSERT_TRUE(ReadXMLNodeToString(path_));
    EXPECT_EQ(Labels(ReadMenuLayout(path_ + wxS("~Tmp0"))).size(), 9u);
}

std::vector<wxString> MergedMenuLabels(const wxString& path)
{
    std::vector<wxString> labels = Labels(ReadMenuLayout(path + wxS("~Tmp0")));
    return labels;
}

TEST_F(MenuFiles, RestoringDefaultsKeepsTheUsersOwnMenus)
{
    ASSERT_TRUE(WriteMenuConfigXml());
    ASSERT_TRUE(ReadXMLNodeToString(path_));
    std::vector<wxString> defaults(std::begin(kDefaultMenus), std::end(kDefaultMenus));
    EXPECT_EQ(MergedMenuLabels(path_), defaults);
    EXPECT_EQ(TempDir::ReadFile(Native(path_) + "~Tmp0").find("\n\n"), std::string::npos);

    // A file in the saved form: "&amp;", two blanks per level, an edited default menu,
    // a default menu in other letter case, a menu of the user's own and a stray separator.
    Write("<?xml version=\"1.0\" encoding=\"ASCII\"?>\n<ZDX_MENU_TOOL version=\"9.0.0.28\">\n"
          "  <MenuBar>\n"
          "    <Menu Label=\"&amp;File\" UID=\"F3A61054-88EC-4A3B-9231-A9DEAFA3E6AF\">\n"
          "      <CommandItem IDName=\"ID_FILE_EXIT\"/>\n    </Menu>\n"
          "   <Menu Label=\"&amp;EDIT\" UID=\"7099b5b0-e281-4535-ac5b-c1d1b6b5f49d\">  \n"
          "    </Menu>\n"
          "    <Menu Label=\"Tools\" UID=\"T\">\n      <Menu Label=\"Empty\" UID=\"E\"/>\n"
          "      <CommandItem IDName=\"ID_FILE_EXIT\"/>\n    </Menu>\n    <Separator/>\n"
          "    <Menu Label=\"Never closed\" UID=\"N\">\n      <Separator/>\n"
          "  </MenuBar>\n</ZDX_MENU_TOOL>\n");
    ASSERT_TRUE(ReadXMLNodeToString(path_));
    std::vector<wxString> expected = defaults;
    expected.push_back(wxS("Tools"));
    EXPECT_EQ(MergedMenuLabels(path_), expected);
    const zdxMenuLayout merged = ReadMenuLayout(path_ + wxS("~Tmp0"));
    EXPECT_EQ(merged.menus[0].children.size(), 24u); // the File menu as the template has it
    EXPECT_EQ(merged.menus[9].children.size(), 2u);

    Write("");
    ::unlink((Native(path_) + "~Tmp0").c_str());
    EXPECT_FALSE(ReadXMLNodeToString(path_));
    EXPECT_FALSE(TempDir::Exists(Native(path_) + "~Tmp0"));
}

TEST_F(MenuFiles, AMergedFileThatCannotBeWrittenIsReported)
{
    ASSERT_TRUE(WriteMenuConfigXml());
    const std::string folder = Native(GetZdxUserDirectoryPath());
    const std::string sandbox = std::string(std::getenv("XDG_DATA_HOME")) + "/..";
    ASSERT_EQ(::chmod(folder.c_str(), 0500), 0);
    EXPECT_TRUE(RunUnprivileged(
        [&] { return !ReadXMLNodeToString(path_) && !TempDir::Exists(Native(path_) + "~Tmp0"); },
        sandbox));
    ::chmod(folder.c_str(), 0700);
}

TEST(RemoveDirectory, RemovesTheTreeButNeverWhatALinkPointsTo)
{
    TempDir root;
    const std::string tree = root.File("tree");
    const std::string outside = root.File("outside");
    ::mkdir(tree.c_str(), 0700);
    ::mkdir((tree + "/a").c_str(), 0700);
    ::mkdir((tree + "/a/.hidden").c_str(), 0700);
    ::mkdir(outside.c_str(), 0700);
    TempDir::WriteFile(tree + "/.dot", "x");
    TempDir::WriteFile(outside + "/keep", "x");
    ASSERT_EQ(::symlink(outside.c_str(), (tree + "/link").c_str()), 0);
    EXPECT_FALSE(wxRemoveDirectory(tree, false));
    EXPECT_TRUE(TempDir::Exists(tree + "/.dot"));
    EXPECT_TRUE(wxRemoveDirectory(tree, true));
    EXPECT_FALSE(TempDir::Exists(tree));
    EXPECT_TRUE(TempDir::Exists(outside + "/keep"));
    EXPECT_FALSE(wxRemoveDirectory(tree, true));
}

} // namespace
