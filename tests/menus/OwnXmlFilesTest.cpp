#include "menus/OwnXmlFiles.h"

#include "Config/SettingsSandbox.h"
#include "Generated/Commands.h"
#include "Generated/CommandsXMLCheck.h"
#include "Generated/CommandsXMLWriter.h"
#include "files/KeptOwnFiles.h"
#include "files/UserDirectories.h"
#include "menus/CommandMaps.h"
#include "menus/MenuConfigFiles.h"
#include "menus/MenuTemplate.h"
#include "menus/ToolbarCfgFile.h"
#include "services/AppVersion.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <wx/filename.h>

#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <string>

namespace {

std::string PathBytes(const wxString& path)
{
    return path.utf8_string();
}

std::string MenuTemplateText()
{
    std::string text;
    for (const wxString& line : MenuTemplateLines())
        text += line.utf8_string() + "\n";
    return text;
}

class OwnXmlFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitCommandStrings();
        maps_.InitToolbarAndMenuCommandTables();
        sandbox_.Settings();
        ASSERT_TRUE(CreateZdxUserDirectory());
    }
    void TearDown() override { ForgetKeptOwnFiles(); }

    // What start-up does to the three files: keeps the damaged ones, then brings the
    // commands and menu files up to date and writes the toolbars.
    void StartUp()
    {
        KeepDamagedMenuFiles();
        UpdateCommandsXMLFile(sandbox_.Settings());
        UpdateMenuConfigXMLFile(sandbox_.Settings());
        CToolbarCfgFile(GetToolConfigXmlPath(), maps_.ToolbarCommands())
            .SaveToolbarsToFile(zdxToolbarMap());
    }

    SettingsSandbox sandbox_;
    zdxCommandMaps maps_;
};

TEST_F(OwnXmlFiles, OnlyAFileThatCannotBeReadOrParsedIsDamaged)
{
    const std::string path = PathBytes(GetZdxUserDirectoryPath()) + "/some.xml";
    EXPECT_EQ(XmlFileDamage(path), wxString()) << "missing";
    const struct
    {
        std::string bytes;
        const char* damage; // the start of the reason, or empty for none
    } cases[] = {
        {"", ""},
        {"<Other version=\"1\"><Item/></Other>", ""},
        {MenuTemplateText(), ""},
        {MenuTemplateText().substr(0, MenuTemplateText().size() / 2),
         "it is not well-formed XML (line "},
        {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18), "it is not well-formed XML"},
        {"menus of mine\n", "it is not well-formed XML (line 1: "},
    };
    for (const auto& row : cases) {
        TempDir::WriteFile(path, row.bytes);
        const wxString damage = XmlFileDamage(path);
        EXPECT_TRUE(damage.StartsWith(row.damage)) << row.bytes.substr(0, 40) << ": " << damage;
        EXPECT_EQ(damage.empty(), *row.damage == '\0') << row.bytes.substr(0, 40);
    }
    TempDir::WriteFile(path, MenuTemplateText());
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    EXPECT_TRUE(RunUnprivileged(
        [&] { return XmlFileDamage(path) == "it cannot be read (Permission denied)"; },
        sandbox_.Root().Path()));
}

// Each damaged file stays byte for byte while start-up writes the defaults into a
// stand-in in the run's temporary folder; the files that are not damaged are written
// where they always were.
TEST_F(OwnXmlFiles, StartUpKeepsADamagedFileAndWritesAStandInInstead)
{
    const std::function<wxString()> paths[] = {GetCommandsXmlPath, GetMenuConfigXmlPath,
                                               GetToolConfigXmlPath};
    const std::string damaged = MenuTemplateText().substr(0, 300);
    for (const auto& damagedPath : paths) {
        const wxString real = damagedPath();
        SCOPED_TRACE(real.utf8_string());
        for (const auto& path : paths)
            std::remove(PathBytes(path()).c_str());
        TempDir::WriteFile(PathBytes(real), damaged);
        StartUp();
        ASSERT_EQ(KeptOwnFiles().size(), 1u);
        EXPECT_EQ(KeptOwnFiles()[0].path, real);
        EXPECT_TRUE(KeptOwnFiles()[0].problem.StartsWith("it is not well-formed XML"));
        EXPECT_EQ(TempDir::ReadFile(PathBytes(real)), damaged);
        const wxString standIn = damagedPath();
        EXPECT_EQ(standIn, zdConfig::TempPath(true) + wxFileName(real).GetFullName());
        EXPECT_TRUE(XmlFileDamage(standIn).empty());
        EXPECT_FALSE(TempDir::ReadFile(PathBytes(standIn)).empty());
        for (const auto& path : paths)
            if (path() != standIn)
                EXPECT_TRUE(XmlFileDamage(path()).empty() && TempDir::Exists(PathBytes(path())))
                    << path();
        ForgetKeptOwnFiles();
        sandbox_.Settings().m_commandsVersion = 0;
        sandbox_.Settings().m_menuVersion = 0;
    }
}

TEST_F(OwnXmlFiles, WhatIsNotDamagedIsRewrittenAsBefore)
{
    const std::string other = "<Other version=\"1\"><Item/></Other>";
    for (const wxString& path : {GetCommandsXmlPath(), GetMenuConfigXmlPath()})
        TempDir::WriteFile(PathBytes(path), other);
    StartUp();
    EXPECT_TRUE(KeptOwnFiles().empty());
    EXPECT_EQ(TempDir::ReadFile(PathBytes(GetMenuConfigXmlPath())), MenuTemplateText());
    EXPECT_EQ(TempDir::ReadFile(PathBytes(GetCommandsXmlPath())), CommandsXmlText(ZdxAppVersion()));
}

} // namespace
