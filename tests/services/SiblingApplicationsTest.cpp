#include "services/SiblingApplications.h"
#include "platform/SiblingApps.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include <sys/stat.h>

namespace {

using zdPlatform::SiblingApp;

class SiblingApplicationsTest : public ::testing::Test
{
protected:
    ~SiblingApplicationsTest() override
    {
        for (SiblingApp app :
             {SiblingApp::TextEditor, SiblingApp::SecondEditor, SiblingApp::FileFinder,
              SiblingApp::SecureDelete, SiblingApp::FullEdition, SiblingApp::LightEdition})
            zdPlatform::SetSiblingAppPath(app, "");
    }

    std::string Program(const std::string& name)
    {
        const std::string path = dir.File(name);
        TempDir::WriteFile(path, "#!/bin/bash\n");
        ::chmod(path.c_str(), 0700);
        return path;
    }

    TempDir dir;
};

TEST_F(SiblingApplicationsTest, NothingIsInstalledWithoutAConfiguredProgram)
{
    wxString path = "stale";
    EXPECT_FALSE(IsPellmarkAvaliable(path));
    EXPECT_EQ(path, "");
    path = "stale";
    EXPECT_FALSE(IsZandolinAvaliable(path));
    EXPECT_EQ(path, "");
}

TEST_F(SiblingApplicationsTest, ConfiguredEditorCountsOnlyAsAnAbsoluteRegularFile)
{
    const std::string editor = Program("editor");
    zdPlatform::SetSiblingAppPath(SiblingApp::TextEditor, editor);
    wxString path;
    EXPECT_TRUE(IsPellmarkAvaliable(path));
    EXPECT_EQ(path, editor);

    ::mkdir(dir.File("folder").c_str(), 0700);
    for (const std::string& bad :
         {dir.File("folder"), dir.File("missing"), std::string("editor")}) {
        SCOPED_TRACE(bad);
        zdPlatform::SetSiblingAppPath(SiblingApp::TextEditor, bad);
        path = "stale";
        EXPECT_FALSE(IsPellmarkAvaliable(path));
        EXPECT_EQ(path, "");
    }
}

TEST_F(SiblingApplicationsTest, FullEditionIsPreferredOverTheLightOne)
{
    const std::string light = Program("light");
    zdPlatform::SetSiblingAppPath(SiblingApp::LightEdition, light);
    wxString path;
    EXPECT_TRUE(IsZandolinAvaliable(path));
    EXPECT_EQ(path, light);
    const std::string full = Program("full");
    zdPlatform::SetSiblingAppPath(SiblingApp::FullEdition, full);
    EXPECT_TRUE(IsZandolinAvaliable(path));
    EXPECT_EQ(path, full);
}

TEST_F(SiblingApplicationsTest, TheSecondEditorIsNeverInstalledAndKeepsTheArgument)
{
    zdPlatform::SetSiblingAppPath(SiblingApp::SecondEditor, Program("second"));
    wxString path = "kept";
    EXPECT_FALSE(IsQuorvellAvaliable(path));
    EXPECT_EQ(path, "kept");
}

// The secure-delete tool, as the text editor: installed once its configured program
// exists (the environment's ZANDOLIN_MORBECK, read at the start).
TEST_F(SiblingApplicationsTest, TheSecureDeleteToolIsFoundWhereItsConfiguredProgramExists)
{
    wxString path = "kept";
    EXPECT_FALSE(IsMorbeckAvaliable(path));
    EXPECT_TRUE(path.empty());
    const std::string tool = Program("morbeck");
    ::setenv("ZANDOLIN_MORBECK", tool.c_str(), 1);
    zdPlatform::ConfigureSiblingAppsFromEnvironment();
    ::unsetenv("ZANDOLIN_MORBECK");
    EXPECT_TRUE(IsMorbeckAvaliable(path));
    EXPECT_EQ(path, tool);
}

TEST_F(SiblingApplicationsTest, EditorStartsFromAnArgumentVectorWithAbsoluteFiles)
{
    std::vector<std::string> started;
    const auto start = [&](const std::vector<std::string>& argv) {
        started = argv;
        return true;
    };
    const std::string editor = Program("editor");
    ASSERT_TRUE(zdPlatform::StartSiblingApp(editor, {"/a b;rm -rf x", "-n", "$(id)"}, start));
    ASSERT_EQ(started.size(), 4u);
    EXPECT_EQ(started[0], editor);
    EXPECT_EQ(started[1], "/a b;rm -rf x");
    EXPECT_EQ(started[2].front(), '/');
    EXPECT_EQ(started[2].substr(started[2].size() - 3), "/-n");
    EXPECT_EQ(started[3].substr(started[3].size() - 6), "/$(id)");
    EXPECT_FALSE(zdPlatform::StartSiblingApp("", {"a"}, start));
}

struct FakeHost : zdxSiblingAppsHost
{
    bool activeCompare = false;
    int tlPages = 0, mrPages = 0, sent = 0, sentKind = -1, sentVariant = -1;
    size_t sentPaths = 99;
    bool paneFile = true;
    std::vector<int> stored;

    bool HasActiveCompareWindow() const override { return activeCompare; }
    bool SecureStoreActiveFile(int operation) override
    {
        stored.push_back(operation);
        return paneFile;
    }
    void ShowIPM_TL() override { ++tlPages; }
    void ShowIPM_MR() override { ++mrPages; }
    void ZD_SendFilesToOrvApp(int kind, const wxArrayString& paths, int variant) override
    {
        ++sent;
        sentKind = kind;
        sentPaths = paths.size();
        sentVariant = variant;
    }
};

TEST(SiblingCommandsTest, SecureDeleteShowsPageOrNotInstalledDialog)
{
    for (int variant = 0; variant <= 4; ++variant) {
        SCOPED_TRACE(variant);
        FakeHost withCompare;
        withCompare.activeCompare = true;
        OpenMRX(&withCompare, variant);
        EXPECT_EQ(withCompare.mrPages, 1);
        EXPECT_EQ(withCompare.sent, 0);

        FakeHost empty;
        OpenMRX(&empty, variant);
        EXPECT_EQ(empty.mrPages, 0);
        EXPECT_EQ(empty.sent, 1);
        EXPECT_EQ(empty.sentKind, 1);
        EXPECT_EQ(empty.sentPaths, 0u);
        EXPECT_EQ(empty.sentVariant, variant);
    }
    OpenMRX(nullptr, 0);
}

// Installed, encryption and secure storage take the active pane's file; the other
// features, and a window without such a file, start the tool with no file.
TEST_F(SiblingApplicationsTest, AnInstalledSecureDeleteToolTakesThePanesFileOrStartsBare)
{
    zdPlatform::SetSiblingAppPath(SiblingApp::SecureDelete, Program("morbeck"));
    for (int variant = 0; variant <= 4; ++variant) {
        SCOPED_TRACE(variant);
        FakeHost host;
        host.activeCompare = true;
        OpenMRX(&host, variant);
        EXPECT_EQ(host.mrPages, 0);
        const bool takesFile = variant == 1 || variant == 2;
        EXPECT_EQ(host.stored, takesFile ? std::vector<int>{variant} : std::vector<int>{});
        EXPECT_EQ(host.sent, takesFile ? 0 : 1);
        FakeHost folders;
        folders.activeCompare = true;
        folders.paneFile = false;
        OpenMRX(&folders, variant);
        EXPECT_EQ(folders.sent, 1);
        EXPECT_EQ(folders.sentPaths, 0u);
    }
}

TEST(SiblingCommandsTest, FileFinderShowsItsPage)
{
    FakeHost host;
    OpenTLX(&host, 0);
    EXPECT_EQ(host.tlPages, 1);
    EXPECT_EQ(host.sent, 0);
}

} // namespace
