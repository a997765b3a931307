#include "services/SiblingApplications.h"
#include "platform/SiblingApps.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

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

TEST_F(SiblingApplicationsTest, OtherProductsAreNeverInstalledAndKeepTheArgument)
{
    zdPlatform::SetSiblingAppPath(SiblingApp::SecondEditor, Program("second"));
    zdPlatform::SetSiblingAppPath(SiblingApp::SecureDelete, Program("shred"));
    wxString path = "kept";
    EXPECT_FALSE(IsQuorvellAvaliable(path));
    EXPECT_FALSE(IsMorbeckAvaliable(path));
    EXPECT_EQ(path, "kept");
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

    bool HasActiveCompareWindow() const override { return activeCompare; }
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

TEST(SiblingCommandsTest, FileFinderShowsItsPage)
{
    FakeHost host;
    OpenTLX(&host, 0);
    EXPECT_EQ(host.tlPages, 1);
    EXPECT_EQ(host.sent, 0);
}

} // namespace
