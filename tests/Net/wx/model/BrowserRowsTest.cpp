// What the browser's rows show: size and date texts, the names proposed for new
// entries, the remote rows its filter and Hide Directories leave, and what its filter
// box keeps.
#include "Net/wx/model/ListingRowTexts.h"
#include "Net/wx/model/ProposedEntryName.h"
#include "Net/wx/model/RemoteRows.h"

#include "Config/SettingsSandbox.h"
#include "Config/zdConfig.h"

#include <gtest/gtest.h>
#include <wx/debug.h>

#include <set>

namespace {

using orv::FileItem;
using orv::FileItemList;

TEST(RowTexts, SizesUpTo1023AreBytesAndLargerOnesUnitsOf1024)
{
    // Both sides of a unit change: 1023 is still bytes and 1024 is 1.0 KB. 1536 / 1024 gives 1.5,
    // and 5368709120 is 5 * 1024 * 1024 * 1024, a size that does not fit 32 bits.
    const struct
    {
        wxLongLong_t size;
        const char* text;
    } cases[] = {{0, "0 bytes"},   {1023, "1023 bytes"}, {1024, "1.0 KB"},
                 {1536, "1.5 KB"}, {1048576, "1.0 MB"},  {5368709120LL, "5.0 GB"}};
    for (const auto& one : cases)
        EXPECT_EQ(orv::RowSizeText(one.size), one.text) << one.size;
}

TEST(RowTexts, AListingDateIsShownWithItsTimeAndAMissingOneAsNothingWithoutAnAssertion)
{
    // Turns a wxWidgets assertion into a test failure while the object lives. Formatting an
    // invalid wxDateTime raises one, so the empty date has to be caught before it is formatted.
    struct FailOnAssert
    {
        static void Handler(const wxString& file, int line, const wxString&, const wxString& cond,
                            const wxString& msg)
        {
            ADD_FAILURE() << "assertion " << cond << " " << msg << " at " << file << ":" << line;
        }
        // The initialiser installs the handler and keeps the one it replaces; the destructor puts
        // that back however the test ends.
        wxAssertHandler_t previous = wxSetAssertHandler(&Handler);
        ~FailOnAssert() { wxSetAssertHandler(previous); }
    } failOnAssert;
    EXPECT_EQ(orv::RowDateTimeText(wxDateTime(), TimeGrain::Second), "");
    // The locale's date and time texts, and only what the listing gave: the day, or hours
    // and minutes; the user's own Date and Time Format is not asked.
    SettingsSandbox sandbox;
    zdConfig::Instance()->m_setDateAndTimeFormat = "yyyy-MM-dd HH:mm:ss";
    // 26 and 53 occur in no other part of this date and time, so their presence or absence tells
    // whether minutes and seconds are shown.
    const wxDateTime date(14, wxDateTime::Mar, 2024, 9, 26, 53);
    EXPECT_EQ(orv::RowDateTimeText(date, TimeGrain::Second),
              date.FormatDate() + " " + date.FormatTime());
    EXPECT_EQ(orv::RowDateTimeText(date, TimeGrain::Day), date.FormatDate());
    const wxString minute = orv::RowDateTimeText(date, TimeGrain::Minute);
    EXPECT_TRUE(minute.StartsWith(date.FormatDate() + " ")) << minute;
    EXPECT_TRUE(minute.Contains("26")) << minute;
    EXPECT_FALSE(minute.Contains("53")) << minute;
}

// The plain name is tried first, then numbers from 1 upwards: with New Folder and New Folder 1
// shown, the result is New Folder 2. A folder's number follows a blank, a file's does not. Case
// counts, so a shown "new folder" leaves New Folder free, and a gap is used: New Folder 1 alone
// does not block the plain name.
TEST(ProposedNames, TheFirstNameNoShownRowBearsExactly)
{
    const struct
    {
        bool folder;
        std::set<wxString> shown;
        const char* proposed;
    } cases[] = {
        {true, {}, "New Folder"},
        {true, {"New Folder"}, "New Folder 1"},
        {true, {"New Folder 1"}, "New Folder"},
        {true, {"New Folder", "New Folder 1"}, "New Folder 2"},
        {true, {"new folder"}, "New Folder"},
        {false, {"newfile"}, "newfile1"},
        {false, {"newfile", "newfile1"}, "newfile2"},
        {false, {"New Folder"}, "newfile"},
    };
    for (const auto& one : cases)
        EXPECT_EQ(orv::ProposedEntryName(
                      one.folder, [&](const wxString& name) { return one.shown.count(name); }),
                  one.proposed);
}

FileItem BrowserEntry(const char* name, orv::FileItemType type = orv::FileItemTypeFile)
{
    FileItem item;
    item.name = wxString::FromUTF8(name);
    item.type = type;
    return item;
}

std::vector<std::string> RowNames(const std::vector<FileItem*>& rows)
{
    std::vector<std::string> names;
    for (const FileItem* row : rows)
        names.push_back(row->name.utf8_string());
    return names;
}

// In a local filter the dot behaves as one arbitrary character and the star as a run of them,
// possibly empty. So *.txt takes atxt and .txt, but not txt, which has nothing before its first t,
// nor A.TXT, since case counts, nor a.txt.bak, since the match must span the whole name. An empty
// text and one that is no valid pattern, such as [, filter nothing. The folder dir.txt.d is
// expected in every case, even for txt, which does not match it.
TEST(RemoteRows, TheLocalFilterMatchesWholeFileNamesAndNeverHidesFolders)
{
    const struct
    {
        bool locally;
        const char* text;
        std::vector<std::string> shown;
    } cases[] = {
        {true, "*.txt", {"dir.txt.d", "a.txt", ".txt", "atxt"}},
        {true, "txt", {"dir.txt.d", "txt"}},
        {true, "*", {"dir.txt.d", "a.txt", ".txt", "atxt", "txt", "A.TXT", "a.txt.bak"}},
        {true, "*.*", {"dir.txt.d", "a.txt", ".txt", "atxt", "txt", "A.TXT", "a.txt.bak"}},
        {true, ".*", {"dir.txt.d", "a.txt", ".txt", "atxt", "txt", "A.TXT", "a.txt.bak"}},
        {true, "[", {"dir.txt.d", "a.txt", ".txt", "atxt", "txt", "A.TXT", "a.txt.bak"}},
        {true, "", {"dir.txt.d", "a.txt", ".txt", "atxt", "txt", "A.TXT", "a.txt.bak"}},
        // The server chooses the entries; the pane shows them all.
        {false, "*.txt", {"dir.txt.d", "a.txt", ".txt", "atxt", "txt", "A.TXT", "a.txt.bak"}},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.text);
        FileItemList listing = {BrowserEntry("dir.txt.d", orv::FileItemTypeDirectory),
                                BrowserEntry("a.txt"),
                                BrowserEntry(".txt"),
                                BrowserEntry("atxt"),
                                BrowserEntry("txt"),
                                BrowserEntry("A.TXT"),
                                BrowserEntry("a.txt.bak")};
        orv::RemoteRowsChoice choice;
        choice.filterLocally = one.locally;
        choice.filterText = one.text;
        EXPECT_EQ(RowNames(orv::ChooseRemoteRows(listing, choice, "/srv")), one.shown);
    }
}

TEST(RemoteRows, HideDirectoriesHidesFoldersButNotLinksAndShownRowsTakeTheFolder)
{
    // The link to a folder has a type of its own, so hiding folders takes away sub and leaves
    // tolink.
    FileItemList listing = {BrowserEntry("sub", orv::FileItemTypeDirectory),
                            BrowserEntry("tolink", orv::FileItemTypeLinkDirectory),
                            BrowserEntry("link", orv::FileItemTypeLink), BrowserEntry("f")};
    orv::RemoteRowsChoice choice;
    choice.hideFolders = true;
    const std::vector<FileItem*> rows = orv::ChooseRemoteRows(listing, choice, "/home/u");
    EXPECT_EQ(RowNames(rows), (std::vector<std::string>{"tolink", "link", "f"}));
    for (const FileItem* row : rows)
        EXPECT_EQ(row->remoteFolder, "/home/u");
    // The hidden folder was not given the remote folder; that is set for shown rows alone.
    EXPECT_EQ(listing.front().remoteFolder, "");
}

// A text already in the history keeps nothing, whichever side filters. The comparison respects
// case, so *.C is new beside *.c. The invalid pattern [ is refused when the pane filters, but kept
// when the server does, since the pane's pattern rules do not apply to it then.
TEST(RemoteRows, TheFilterBoxKeepsNewValidTextsOnceAndAnEmptyOneAsTheLastFilterOnly)
{
    wxArrayString history;
    history.Add("*.c");
    const struct
    {
        bool locally;
        const char* text;
        orv::FilterKeeping kept;
    } cases[] = {
        {true, "*.c", orv::FilterKeeping::kNothing},
        {true, "*.C", orv::FilterKeeping::kHistoryAndLast},
        {true, "", orv::FilterKeeping::kEmptyLastOnly},
        {true, "[", orv::FilterKeeping::kNothing},
        {false, "[", orv::FilterKeeping::kHistoryAndLast},
        {false, "*.c", orv::FilterKeeping::kNothing},
    };
    for (const auto& one : cases)
        EXPECT_EQ(orv::KeepFilterText(history, one.text, one.locally), one.kept)
            << one.text << " " << one.locally;
}

} // namespace
