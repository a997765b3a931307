#include "Net/forms/RemoteListingFilter.h"

#include <gtest/gtest.h>

#include <list>
#include <vector>

namespace {

// Stands in for the remote library's listing entry.
struct Entry
{
    wxString name;
    wxString folder;
};

std::vector<wxString> Filtered(const std::vector<Entry>& entries, const wxString& folder)
{
    const std::list<Entry> listing(entries.begin(), entries.end());
    std::list<Entry> out;
    GetFTPNoDownloadList(
        &listing, &out, folder, [](const Entry& e) { return e.name; },
        [](const Entry& e) { return e.folder; });
    std::vector<wxString> names;
    for (const Entry& entry : out)
        names.push_back(entry.folder + "|" + entry.name);
    return names;
}

const std::vector<Entry> kListing = {
    {".", "/dir/sub"},        {"..", "/dir/sub"},     {"a.txt", "/dir/sub"},
    {"deep", "/dir/sub/x/"},  {"sub", "/dir"},        {"other", "/dir"},
    {"b.txt", "/dir/subway"}, {"c.txt", "//dir/sub"}, {"", "/dir/sub"},
};

TEST(RemoteListingFilter, KeepsTheEntriesBelowTheFolder)
{
    EXPECT_EQ(Filtered(kListing, "ftp://host/dir/sub/"),
              (std::vector<wxString>{"/dir/sub|a.txt", "/dir/sub/x/|deep", "//dir/sub|c.txt"}));
}

TEST(RemoteListingFilter, SecondDoubleSlashStartsTheRelativePart)
{
    EXPECT_EQ(Filtered(kListing, "ftp://host//dir/sub"),
              (std::vector<wxString>{"/dir/sub|a.txt", "/dir/sub/x/|deep", "//dir/sub|c.txt"}));
}

TEST(RemoteListingFilter, TopFolderKeepsEveryNamedEntry)
{
    EXPECT_EQ(Filtered(kListing, "ftp://host/").size(), 6u);
}

TEST(RemoteListingFilter, FolderWithoutRemoteFormKeepsNothing)
{
    EXPECT_TRUE(Filtered(kListing, "/local/dir").empty());
    EXPECT_TRUE(Filtered(kListing, "ftp://").empty());
    EXPECT_TRUE(Filtered(kListing, "ftp://host").empty());
}

TEST(RemoteListingFilter, AppendsWithoutClearing)
{
    const std::list<Entry> listing = {Entry{"a", "/d"}};
    std::list<Entry> out = {Entry{"kept", "/"}};
    GetFTPNoDownloadList(
        &listing, &out, "ftp://h/d", [](const Entry& e) { return e.name; },
        [](const Entry& e) { return e.folder; });
    EXPECT_EQ(out.size(), 2u);
    GetFTPNoDownloadList<std::list<Entry>>(
        nullptr, &out, "ftp://h/d", [](const Entry& e) { return e.name; },
        [](const Entry& e) { return e.folder; });
    EXPECT_EQ(out.size(), 2u);
}

} // namespace
