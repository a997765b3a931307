// The help book shipped with the program: the pages its windows ask for are in it, and
// every page and link of it leads to a page that is there.
#include "appgui/HelpBook.h"

#include <gtest/gtest.h>

#include <wx/filename.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

// A file that cannot be opened gives an empty string, not an error, so a caller has to treat
// emptiness as the failure, as the page loop below does.
std::string Read(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class HelpBookTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        project = HelpBook::ProjectFile().utf8_string();
        ASSERT_FALSE(project.empty()) << "no help book";
        folder = wxFileName(wxString::FromUTF8(project)).GetPathWithSep().utf8_string();
        const std::string text = Read(project);
        const size_t files = text.find("[FILES]");
        ASSERT_NE(files, std::string::npos);
        // The 7 is the length of "[FILES]", so the first line read is what remains of the
        // heading's own line, and it is skipped when empty. Reading goes on to the end of the
        // text, so the file list has to be the last section of the project.
        std::istringstream lines(text.substr(files + 7));
        for (std::string line; std::getline(lines, line);)
            if (!line.empty())
                pages.insert(line);
    }

    std::string project, folder;
    std::set<std::string> pages;
};

TEST_F(HelpBookTest, ThePagesTheWindowsAskForAreInTheBook)
{
    for (const char* page : {HelpBook::kIndexPage, "Preferences.html", "SessionProperties.html",
                             "FindDuplicates.html"})
        EXPECT_EQ(pages.count(page), 1u) << page;
}

TEST_F(HelpBookTest, EveryPageAndEveryLinkOfTheBookLeadsToAPageThatIsThere)
{
    // The file name is captured as group 1. Leaving out # and : passes over links with a scheme
    // and links to an anchor, so "a.html" matches but "a.html#top" does not.
    const std::regex link("(?:href|value)=\"([^\"#:]+\\.html)\"");
    std::set<std::string> contents;
    const std::string table = Read(folder + "contents.hhc");
    for (std::sregex_iterator at(table.begin(), table.end(), link), end; at != end; ++at)
        contents.insert((*at)[1]);
    // Equal sets catch both a page missing from the contents and a contents entry the project does
    // not list.
    EXPECT_EQ(contents, pages) << "the contents list every page once";
    for (const std::string& page : pages) {
        SCOPED_TRACE(page);
        const std::string text = Read(folder + page);
        ASSERT_FALSE(text.empty()) << "missing";
        EXPECT_NE(text.find("<title>"), std::string::npos);
        for (std::sregex_iterator at(text.begin(), text.end(), link), end; at != end; ++at)
            EXPECT_EQ(pages.count((*at)[1]), 1u) << "a link to " << (*at)[1];
    }
}

} // namespace
