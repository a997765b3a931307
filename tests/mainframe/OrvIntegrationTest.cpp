// The maker's other products: missing ones show their information page and get
// nothing; a configured executable is started from an argument vector with the files.
#include "mainframe/CZDx_OrvIntegration.h"

#include "platform/SiblingApps.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using zdPlatform::SiblingApp;

// ZD_SendFilesToOrvApp and SendFilesToEditor take a list, so a single path is wrapped in one.
wxArrayString One(const wxString& path)
{
    wxArrayString list;
    list.Add(path);
    return list;
}

// Puts recorders in place of the two hooks that show a page and start a program, so nothing opens
// or runs. The hooks are static and the recorders hold this fixture's address, so TearDown has to
// take them out again before the fixture goes.
class OrvIntegration : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CZDx_OrvIntegration::SetPageShower([this](int kind, bool) { pages.push_back(kind); });
        // Answering true makes a send count as started; the argument vectors are kept in call
        // order for the tests to compare.
        CZDx_OrvIntegration::SetProgramStarter([this](const std::vector<std::string>& argv) {
            started.push_back(argv);
            return true;
        });
    }
    void TearDown() override
    {
        // The paths outlive a test as well. Left set, a program made for one test would still
        // count as installed in the next.
        for (SiblingApp app :
             {SiblingApp::TextEditor, SiblingApp::FileFinder, SiblingApp::SecureDelete})
            zdPlatform::SetSiblingAppPath(app, "");
        CZDx_OrvIntegration::SetPageShower({});
        CZDx_OrvIntegration::SetProgramStarter({});
    }
    // A stub that is looked at but not run. The mode decides whether it counts as a program: 0700
    // may be executed, 0600 may not.
    std::string Program(const std::string& name, mode_t mode)
    {
        const std::string path = folder.File(name);
        TempDir::WriteFile(path, "#!/bin/bash\n");
        ::chmod(path.c_str(), mode);
        return path;
    }

    TempDir folder;
    std::vector<int> pages;
    std::vector<std::vector<std::string>> started;
};

TEST_F(OrvIntegration, MissingProductsShowTheirPageAndGetNothing)
{
    const wxArrayString files = One("/etc/hostname");
    EXPECT_FALSE(CZDx_OrvIntegration::ZD_SendFilesToOrvApp(&files, 2, 0));
    EXPECT_FALSE(CZDx_OrvIntegration::ZD_SendFilesToOrvApp(&files, 1, 0));
    EXPECT_FALSE(CZDx_OrvIntegration::SendFilesToEditor(files));
    EXPECT_FALSE(CZDx_OrvIntegration::ZD_SendFilesToOrvApp(&files, 0, 0));
    EXPECT_FALSE(CZDx_OrvIntegration::ZD_SendFilesToOrvApp(nullptr, 2, 0));
    // Five calls give three pages, in call order: product 2 shows page 1, product 1 shows page 0
    // and the editor shows page 2. Product 0 and the null list return false without a page.
    EXPECT_EQ(pages, (std::vector<int>{1, 0, 2}));
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(CZDx_OrvIntegration::IsTLXAvailable(0), -1);
}

TEST_F(OrvIntegration, AConfiguredFileThatCannotRunIsNotInstalled)
{
    // The file exists but has no execute bit, so the editor's page comes up just as for a missing
    // product.
    zdPlatform::SetSiblingAppPath(SiblingApp::TextEditor, Program("editor", 0600));
    const wxArrayString files = One("/etc/hostname");
    EXPECT_FALSE(CZDx_OrvIntegration::SendFilesToEditor(files));
    EXPECT_EQ(pages, std::vector<int>{2});
    EXPECT_TRUE(started.empty());
}

TEST_F(OrvIntegration, InstalledProductsStartFromAnArgumentVector)
{
    const std::string finder = Program("finder", 0700);
    const std::string editor = Program("editor", 0700);
    zdPlatform::SetSiblingAppPath(SiblingApp::FileFinder, finder);
    zdPlatform::SetSiblingAppPath(SiblingApp::TextEditor, editor);
    // A blank and a shell substitution in the names: both must arrive unchanged as single
    // arguments, which holds only if no shell splits or expands them.
    const std::string a = folder.File("a b.txt"), b = folder.File("$(touch x)"),
                      c = folder.File("c.txt"), d = folder.File("d.txt");
    for (const std::string& path : {a, b, c, d})
        TempDir::WriteFile(path, "x\n");
    wxArrayString files;
    for (const std::string& path : {a, folder.File("missing"), b, c, d})
        files.Add(wxString::FromUTF8(path));

    EXPECT_TRUE(CZDx_OrvIntegration::ZD_SendFilesToOrvApp(&files, 2, 1));
    EXPECT_TRUE(CZDx_OrvIntegration::ZD_SendFilesToOrvApp(&files, 2, 0));
    ASSERT_EQ(started.size(), 2u);
    // Five paths go in and three come out. The missing one is dropped without using up a place,
    // and d, the fourth that exists, is past the limit. The last parameter picks the option: 1
    // gives --add, 0 gives -p.
    EXPECT_EQ(started[0], (std::vector<std::string>{finder, "--add", a, b, c}));
    EXPECT_EQ(started[1][1], "-p");

    // A relative name that looks like an option. It reaches the editor as an absolute path, and
    // the test creates no such file, so the editor is started all the same.
    const wxArrayString relative = One("-rf");
    EXPECT_TRUE(CZDx_OrvIntegration::SendFilesToEditor(relative));
    ASSERT_EQ(started.size(), 3u);
    ASSERT_EQ(started[2].size(), 2u);
    EXPECT_EQ(started[2][0], editor);
    EXPECT_EQ(started[2][1].front(), '/'); // never read as an option
    EXPECT_TRUE(pages.empty());
}

TEST(OrvIntegrationPages, FilesAndTitles)
{
    EXPECT_EQ(CZDx_OrvIntegration::InformationPage(1, "/usr/share/z", ""),
              "/usr/share/z/ipm_TL/ipm_TL.html");
    EXPECT_EQ(CZDx_OrvIntegration::InformationPage(0, "/usr/share/z", ""),
              "/usr/share/z/ipm_MR/ipm_MR.html");
    // 7 is neither of the two numbers above and gets the ipm_XE page. A language folder, when
    // given, takes the place of the general one.
    EXPECT_EQ(CZDx_OrvIntegration::InformationPage(7, "/usr/share/z", "/usr/share/z/de"),
              "/usr/share/z/de/ipm_XE/ipm_XE.html");
    EXPECT_EQ(CZDx_OrvIntegration::NotInstalledTitle(0), "Morbeck is not installed");
    EXPECT_EQ(CZDx_OrvIntegration::NotInstalledTitle(1), "Tavoline is not installed");
    EXPECT_EQ(CZDx_OrvIntegration::NotInstalledTitle(2), "Pellmark is not installed");
}

} // namespace
