#include "common/InstalledLocales.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class InstalledLocalesTest : public ::testing::Test
{
protected:
    InstalledLocalesTest() { locales_.Add("left over"); }

    // A stand-in "locale" program that answers only the argument "-a".
    wxString FakeLocale(const std::string& output)
    {
        const std::string path = dir_.File("locale");
        TempDir::WriteFile(path, "#!/bin/bash\n[ \"$#\" = 1 ] && [ \"$1\" = -a ] && printf '" +
                                     output + "'\n");
        ::chmod(path.c_str(), 0700);
        return wxString::FromUTF8(path.c_str());
    }
    std::vector<wxString> Locales() const { return {locales_.begin(), locales_.end()}; }

    TempDir dir_;
    wxArrayString locales_;
};

} // namespace

TEST_F(InstalledLocalesTest, ListsTheLinesOfTheLocaleProgramUnchanged)
{
    orv::GetInstalledLocales(locales_, FakeLocale(" en_US.utf8 \\nde_DE\\nC"));
    EXPECT_EQ((std::vector<wxString>{" en_US.utf8 ", "de_DE", "C"}), Locales());
}

TEST_F(InstalledLocalesTest, WithoutALocaleProgramTheListIsJustC)
{
    orv::GetInstalledLocales(locales_, wxString());
    EXPECT_EQ((std::vector<wxString>{"C"}), Locales());
}

TEST_F(InstalledLocalesTest, AProgramThatCannotRunGivesJustC)
{
    orv::GetInstalledLocales(locales_, wxString::FromUTF8(dir_.File("missing").c_str()));
    EXPECT_EQ((std::vector<wxString>{"C"}), Locales());
}

TEST_F(InstalledLocalesTest, AProgramThatPrintsNothingGivesJustC)
{
    orv::GetInstalledLocales(locales_, FakeLocale(""));
    EXPECT_EQ((std::vector<wxString>{"C"}), Locales());
}

TEST_F(InstalledLocalesTest, TheMachinesListReplacesTheOldContents)
{
    orv::GetInstalledLocales(locales_);
    const std::vector<wxString> found = Locales();
    EXPECT_EQ(found.end(), std::find(found.begin(), found.end(), "left over"));
    EXPECT_NE(found.end(), std::find(found.begin(), found.end(), "C"));
}
