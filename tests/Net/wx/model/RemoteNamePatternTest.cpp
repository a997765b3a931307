/*
 * Checks which entries a typed name filter lets through. Perl serves as the reference for valid
 * patterns: the filter is turned into pattern text, and each name is tried both by Shows and by a
 * Perl process. The other tests cover the states None and invalid, in which every name tried is
 * shown, and the entry types the filter applies to. PatternEntry builds the entries from a name
 * and a type.
 */
#include "Net/wx/model/RemoteNamePattern.h"

#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using orv::FileItem;
using orv::RemoteNamePattern;

FileItem PatternEntry(const wxString& name, orv::FileItemType type = orv::FileItemTypeFile)
{
    FileItem item;
    item.name = name;
    item.type = type;
    return item;
}

// Perl itself says whether the whole name matches the pattern.
bool PerlMatches(const std::string& pattern, const std::string& name)
{
    // Pattern and name travel as arguments, so neither needs quoting inside the script. The group
    // keeps an alternation such as a|b between both anchors, and \z, unlike $, does not accept a
    // newline after the name. Any output but "1" counts as no match.
    const ProgramResult run = RunProgram(
        {"perl", "-e", "print(($ARGV[1] =~ /\\A(?:$ARGV[0])\\z/s) ? 1 : 0)", pattern, name});
    return run.output == "1";
}

TEST(RemoteNamePattern, MatchesWholeNamesAsPerlDoes)
{
    const std::vector<std::string> patterns = {"*.txt",        ".*\\.txt",        "report",  "rep",
                                               "[a-c]+\\.log", "(foo|bar)\\d{2}", "*\\.TXT", "a.c",
                                               "^x.*",         "\\w+\\.(c|h)"};
    const std::vector<std::string> names = {"report.txt", "reportxtxt", "txt",  "a.TXT",
                                            "abc.log",    "foo12",      "bar1", "abc",
                                            "xyz",        "main.c",     "rep",  "report"};
    for (const std::string& filter : patterns) {
        const RemoteNamePattern pattern{wxString(filter)};
        // Stops at a filter that is not valid, since comparing its matches would say nothing.
        ASSERT_EQ(pattern.GetState(), RemoteNamePattern::State::Valid) << filter;
        // Perl gets the converted text, not the typed one: "*.txt" begins with a quantifier that
        // has nothing to repeat and is no regular expression as it stands.
        const std::string perlPattern = RemoteNamePattern::PatternText(filter).ToStdString();
        for (const std::string& name : names)
            EXPECT_EQ(pattern.Shows(PatternEntry(name)), PerlMatches(perlPattern, name))
                << filter << " on " << name;
    }
}

TEST(RemoteNamePattern, FiltersNothingForEmptyAndWildcardTexts)
{
    for (const char* text : {"", "*", "*.*"}) {
        const RemoteNamePattern pattern{wxString(text)};
        EXPECT_EQ(pattern.GetState(), RemoteNamePattern::State::None) << text;
        EXPECT_TRUE(pattern.Shows(PatternEntry("anything.bin"))) << text;
    }
}

TEST(RemoteNamePattern, InvalidPatternsAreReportedNotApplied)
{
    for (const char* text : {"(", "report(", "[a-", "a{2,1}", "*)"}) {
        const RemoteNamePattern pattern{wxString(text)};
        EXPECT_TRUE(pattern.IsInvalid()) << text;
        // An invalid filter shows the entry instead of hiding it, so a half-typed "report(" does
        // not empty the list.
        EXPECT_TRUE(pattern.Shows(PatternEntry("report.txt"))) << text;
    }
}

TEST(RemoteNamePattern, FoldersAreNeverFilteredButLinksAre)
{
    const RemoteNamePattern pattern{wxString("*.txt")};
    EXPECT_TRUE(pattern.Shows(PatternEntry("src", orv::FileItemTypeDirectory)));
    EXPECT_FALSE(pattern.Shows(PatternEntry("src", orv::FileItemTypeLink)));
    // A link that leads to a folder is filtered by name like any other link.
    EXPECT_FALSE(pattern.Shows(PatternEntry("src", orv::FileItemTypeLinkDirectory)));
}

TEST(RemoteNamePattern, NamesOutsideAsciiMatchByCharacter)
{
    // Each dot has to take one character: ü and ß are two bytes each in UTF-8, so matching by
    // bytes would need four dots here.
    const RemoteNamePattern pattern{wxString::FromUTF8("Gr..e\\.txt")};
    EXPECT_TRUE(pattern.Shows(PatternEntry(wxString::FromUTF8("Grüße.txt"))));
    // ü and the full stop use up both dots, and the "e" then meets a "t".
    EXPECT_FALSE(pattern.Shows(PatternEntry(wxString::FromUTF8("Grü.txt"))));
}

} // namespace
