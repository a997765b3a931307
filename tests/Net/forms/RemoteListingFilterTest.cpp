#include "Net/forms/RemoteListingFilter.h"

#include <gtest/gtest.h>

namespace {

// Stands in for the remote library's listing entry.
struct Entry
{
    wxString name;
    wxString folder;
};

std::vector<wxString> Filtered(const std::vector<Entry>& entries, const wxString& folder)
{
    zdxList<Entry> listing, out;
    for (const Entry& entry : entries)
        listing.AddTail(entry);
    GetFTPNoDownloadList(
        &listing, &out, folder, [](const Entry& e) { return e.name; },
        [](const Entry& e) { return e.folder; });
    std::vector<wxString> names;
    for (__zdxNode node = out.HeadPosition(); node; node = out.NextPosition(node))
        names.push_back(out.ElementAt(node).folder + "|" + out.ElementAt(node).name);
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
    zdxList<Entry> listing, out;
    out.AddTail(Entry{"kept", "/"});
    listing.AddTail(Entry{"a", "/d"});
    GetFTPNoDownloadList(
        &listing, &out, "ftp://h/d", [](const Entry& e) { return e.name; },
        [](const Entry& e) { return e.folder; });
    EXPECT_EQ(out.Count(), 2);
    GetFTPNoDownloadList<Entry, const Entry&>(
        nullptr, &out, "ftp://h/d", [](const Entry& e) { return e.name; },
        [](const Entry& e) { return e.folder; });
    EXPECT_EQ(out.Count(), 2);
}

} // namespace
