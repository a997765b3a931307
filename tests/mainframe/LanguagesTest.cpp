// Installed translations: a language counts only with both catalogs, the system
// language picks it by its whole code or its first two letters, and its texts
// replace the English ones. The catalogs are built here with msgfmt.
#include "mainframe/zdxLanguages.h"
#include "platform/Process.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/intl.h>
#include <wx/translation.h>

#include <sys/stat.h>

namespace {

class Translations : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(::mkdir(Folder().c_str(), 0700), 0); }
    void TearDown() override { wxTranslations::Set(nullptr); }

    std::string Folder() const { return dir.File("translations"); }

    // A catalog with one message, compiled by msgfmt into language/name.mo.
    void AddCatalog(const std::string& language, const std::string& name, const std::string& msgstr)
    {
        const std::string folder = Folder() + "/" + language;
        ::mkdir(folder.c_str(), 0700);
        const std::string po = dir.File(language + "-" + name + ".po");
        TempDir::WriteFile(po,
                           "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                           "msgid \"Same\"\nmsgstr \"" +
                               msgstr + "\"\n");
        const auto result =
            zdPlatform::RunProcess({"/usr/bin/msgfmt", "-o", folder + "/" + name + ".mo", po});
        ASSERT_EQ(result.exitStatus, 0);
    }

    TempDir dir;
};

} // namespace

TEST_F(Translations, ALanguageNeedsBothCatalogs)
{
    AddCatalog("de", "zdx", "Gleich");
    AddCatalog("de", "wxstd", "Gleich");
    AddCatalog("fr", "zdx", "Pareil");
    const zdxLanguageMap languages = GetAvailableLanguages(Folder());
    ASSERT_EQ(languages.size(), 1u);
    EXPECT_EQ(languages.begin()->first, wxLANGUAGE_GERMAN);
    EXPECT_EQ(languages.begin()->second, wxString(Folder() + "/de/"));
}

TEST_F(Translations, TheSystemLanguageLoadsItsCatalogByItsFirstTwoLetters)
{
    AddCatalog("de", "zdx", "Gleich");
    AddCatalog("de", "wxstd", "Gleich");
    const zdxLanguageMap languages = GetAvailableLanguages(Folder());
    EXPECT_EQ(LanguageInit(languages, Folder(), "de-XX"), wxLANGUAGE_GERMAN);
    EXPECT_EQ(wxGetTranslation("Same"), "Gleich");
}

TEST_F(Translations, WithoutAnInstalledLanguageTheTextsStayEnglish)
{
    AddCatalog("fr", "zdx", "Pareil");
    const zdxLanguageMap languages = GetAvailableLanguages(Folder());
    EXPECT_EQ(LanguageInit(languages, Folder(), "fr_FR"), wxLANGUAGE_UNKNOWN);
    EXPECT_EQ(wxGetTranslation("Same"), "Same");
    EXPECT_TRUE(GetAvailableLanguages(dir.File("none")).empty());
    EXPECT_EQ(LanguageOfCode(""), wxLANGUAGE_UNKNOWN);
}
