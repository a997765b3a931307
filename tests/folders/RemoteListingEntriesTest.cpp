// A server's listing turned into the scanned listing a local scan gives: flat and
// nested listings give one tree, in name order, with folders, empty folders, links,
// sizes, times, checksums and counts; names no file can have are refused and leave
// their folder incomplete.
#include "folders/RemoteListingEntries.h"
#include "Config/NativePath.h"
#include "folders/FolderErrors.h"
#include "folders/FolderListingLinks.h"
#include "folders/directory_file_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Takes the name from what follows the last slash, so a path that ends in a slash gets an empty
// name and can be placed by its path alone.
orv::FileItem RemoteItem(const wxString& path, orv::FileItemType type, wxLongLong_t size = 0,
                         const wxString& checksum = wxString())
{
    orv::FileItem item;
    item.remotePath = path;
    item.name = path.AfterLast('/');
    item.type = type;
    item.size = size;
    // The time follows from the size, so entries of different sizes have different times and a
    // test can work out the expected one: size 1 gives 1600000001 seconds.
    item.date = wxDateTime(static_cast<time_t>(1600000000 + size));
    item.checksum = checksum;
    return item;
}

// Frees an entry, its later siblings and everything below them: siblings in the loop, files and
// subfolders by recursion. The name, checksum and link target are arrays owned by their entry,
// hence delete[]; null ones do no harm.
void FreeListing(directory_file_data* entry)
{
    while (entry) {
        // Read before the entry is deleted, as the link to the sibling goes with it.
        directory_file_data* next = entry->next;
        FreeListing(entry->files);
        FreeListing(entry->folders);
        delete[] entry->find_data.name;
        delete[] entry->find_data.crc;
        delete[] entry->link_target;
        delete entry;
        entry = next;
    }
}

// Lets a unique_ptr own a whole tree through its root, so that it is freed also when an ASSERT
// leaves the test early.
struct ListingDeleter
{
    void operator()(directory_file_data* root) const { FreeListing(root); }
};
using Listing = std::unique_ptr<directory_file_data, ListingDeleter>;

// "path kind size [crc] [count]" per entry, folders after files as the lists hold them.
void Describe(const directory_file_data* folder, const std::string& prefix,
              std::vector<std::string>& lines)
{
    for (const directory_file_data* file = folder->files; file; file = file->next) {
        // Links sit in the files list beside plain files, even those that lead to a folder, and
        // only entry_kind tells them apart.
        std::string line = prefix + NativeBytes(file->find_data.name) + " " +
                           (file->entry_kind == ZD_KIND_LINK ? "L" : "F") + " " +
                           std::to_string(file->find_data.size);
        // A null crc means that no checksum was kept, and the line then ends with the size.
        if (file->find_data.crc)
            line += " " + NativeBytes(file->find_data.crc);
        lines.push_back(line);
    }
    for (const directory_file_data* sub = folder->folders; sub; sub = sub->next) {
        const std::string path = prefix + NativeBytes(sub->find_data.name) + "/";
        // The count covers everything below the folder, not just its direct entries: "sub/ D 5" is
        // three links, the folder inner and the file in it.
        lines.push_back(path + " D " + std::to_string(sub->count) +
                        (sub->incomplete ? " incomplete" : ""));
        Describe(sub, path, lines);
    }
}

struct Converted
{
    Listing root;
    std::vector<std::string> lines;
    std::vector<std::pair<wxString, int32_t>> errors;
};

// Runs one listing through RemoteListingEntries into a fresh root and gathers the tree, its
// description and the refusals in the order they were reported. The callback holds a reference to
// the local result, so the converter must not be used beyond this function.
Converted Convert(const wxString& rootPath, const orv::FileItemList& items, bool checksums)
{
    Converted out;
    out.root.reset(NewListingEntry(L"/srv/", nullptr));
    RemoteListingEntries entries(rootPath, checksums, [&out](const wxString& path, int32_t code) {
        out.errors.emplace_back(path, code);
    });
    entries.Add(out.root.get(), items);
    Describe(out.root.get(), "", out.lines);
    return out;
}

TEST(RemoteListingEntries, FlatAndNestedListingsGiveOneSortedTree)
{
    // Deliberately out of order: deep.c comes before both folders that hold it, and sub before its
    // parent's other files, so neither sorting nor nesting can lean on the order of arrival.
    const orv::FileItemList flat = {
        RemoteItem("/srv/tree/zeta.txt", orv::FileItemTypeFile, 5, "abc"),
        RemoteItem("/srv/tree/sub/inner/deep.c", orv::FileItemTypeFile, 7),
        RemoteItem("/srv/tree/sub", orv::FileItemTypeDirectory),
        RemoteItem("/srv/tree/Alpha", orv::FileItemTypeFile, 1),
        RemoteItem("/srv/tree/empty/", orv::FileItemTypeDirectory),
        RemoteItem("/srv/tree/sub/inner", orv::FileItemTypeDirectory),
        RemoteItem("/srv/tree/sub/to-file", orv::FileItemTypeLinkFile, 6),
        RemoteItem("/srv/tree/sub/to-folder", orv::FileItemTypeLinkDirectory, 5),
        RemoteItem("/srv/tree/sub/unknown", orv::FileItemTypeLink, 3),
        RemoteItem("/srv/tree/..", orv::FileItemTypeUpDir),
        RemoteItem("/srv/tree/space name.txt", orv::FileItemTypeFile, 2),
    };
    // The same entries as a nested listing names them: by parent, without paths.
    auto bare = [](orv::FileItem item) {
        // Without a path, an item can be placed only by its name and by the item whose children
        // hold it.
        item.remotePath.clear();
        return item;
    };
    orv::FileItem inner = bare(RemoteItem("/srv/tree/sub/inner", orv::FileItemTypeDirectory));
    // The "/x/" is arbitrary: RemoteItem cuts the name out of the path and bare then clears the
    // path.
    inner.children = {bare(RemoteItem("/x/deep.c", orv::FileItemTypeFile, 7))};
    orv::FileItem sub = bare(RemoteItem("/srv/tree/sub", orv::FileItemTypeDirectory));
    sub.children = {bare(RemoteItem("/x/to-folder", orv::FileItemTypeLinkDirectory, 5)), inner,
                    bare(RemoteItem("/x/to-file", orv::FileItemTypeLinkFile, 6)),
                    bare(RemoteItem("/x/unknown", orv::FileItemTypeLink, 3))};
    const orv::FileItemList nested = {
        bare(RemoteItem("/srv/tree/zeta.txt", orv::FileItemTypeFile, 5, "abc")), sub,
        bare(RemoteItem("/x/Alpha", orv::FileItemTypeFile, 1)),
        bare(RemoteItem("/x/empty", orv::FileItemTypeDirectory)),
        bare(RemoteItem("/x/space name.txt", orv::FileItemTypeFile, 2))};

    // Each folder shows its files and links first, then its subfolders, both by name. The ".."
    // item has no line here and adds nothing to the count of 10.
    const std::vector<std::string> expected = {
        "Alpha F 1",      "space name.txt F 2",  "zeta.txt F 5 abc",  "empty/ D 0",
        "sub/ D 5",       "sub/to-file L 6",     "sub/to-folder L 5", "sub/unknown L 3",
        "sub/inner/ D 1", "sub/inner/deep.c F 7"};
    // The root is given with a closing slash here and without one further down; both must work.
    for (const auto* items : {&flat, &nested}) {
        const Converted out = Convert("/srv/tree/", *items, true);
        EXPECT_EQ(out.lines, expected);
        EXPECT_EQ(out.root->count, 10);
        EXPECT_FALSE(out.root->incomplete);
        EXPECT_TRUE(out.errors.empty());
    }
    // Without checksums asked for, none is kept.
    EXPECT_EQ(Convert("/srv/tree", flat, false).lines[2], "zeta.txt F 5");
    // Times are the listing's, in milliseconds.
    const Converted out = Convert("/srv/tree", flat, false);
    // The first file in name order is Alpha with size 1, hence the 1 second added to the base
    // time.
    EXPECT_EQ(out.root->files->find_data.mod_time, (1600000000LL + 1) * 1000);
}

// Puts one bad item at a time behind two good ones. The good ones must survive, exactly one error
// must be reported, and the root must be marked incomplete, so that the refused entry is not taken
// as missing.
TEST(RemoteListingEntries, NamesNoFileCanHaveAreRefusedAndMarkTheirFolder)
{
    struct Case
    {
        const char* what;
        orv::FileItem item;
        const char* refusedFolder; // "" the root
    };
    // With no path the name itself is what gets judged, and a slash in it would reach into another
    // folder.
    orv::FileItem slashInName = RemoteItem("", orv::FileItemTypeFile, 1);
    slashInName.name = "a/b";
    // Its last component is harmless, so looking at the name alone would let it through.
    orv::FileItem dotDotInPath =
        RemoteItem("/srv/tree/sub/../../etc/passwd", orv::FileItemTypeFile);
    orv::FileItem outside = RemoteItem("/srv/other/file", orv::FileItemTypeFile, 1);
    orv::FileItem emptyName = RemoteItem("", orv::FileItemTypeFile, 1);
    orv::FileItem doubleSlash = RemoteItem("/srv/tree/sub//x", orv::FileItemTypeFile, 1);
    // Begins with the same characters as "/srv/tree", so a prefix comparison that ignores the
    // component boundary would accept it.
    orv::FileItem likeNamedFolder = RemoteItem("/srv/treehouse/x", orv::FileItemTypeFile, 1);
    const std::vector<Case> cases = {{"a slash inside a name", slashInName, ""},
                                     {"'..' in the path", dotDotInPath, ""},
                                     {"a path outside the listed folder", outside, ""},
                                     {"a folder that only starts alike", likeNamedFolder, ""},
                                     {"an empty name", emptyName, ""},
                                     {"an empty component", doubleSlash, ""}};
    for (const Case& c : cases) {
        const orv::FileItemList items = {RemoteItem("/srv/tree/sub", orv::FileItemTypeDirectory),
                                         RemoteItem("/srv/tree/kept", orv::FileItemTypeFile, 4),
                                         c.item};
        const Converted out = Convert("/srv/tree", items, false);
        // sub shows no "incomplete" even for the two bad paths that lead through it: the mark goes
        // to the root.
        EXPECT_EQ(out.lines, (std::vector<std::string>{"kept F 4", "sub/ D 0"})) << c.what;
        ASSERT_EQ(out.errors.size(), 1u) << c.what;
        EXPECT_EQ(out.errors[0].second, ZD_ERR_REMOTE_NAME) << c.what;
        EXPECT_TRUE(out.root->incomplete) << c.what;
        EXPECT_EQ(out.root->error, ZD_ERR_REMOTE_NAME) << c.what;
    }
}

// A folder whose listing held lines no grammar read may hold more than it shows: it is
// incomplete, so nothing in it is taken as missing, and its count is told.
TEST(RemoteListingEntries, AFolderWithUnreadLinesIsIncompleteAndSaysHowMany)
{
    orv::FileItem sub = RemoteItem("/srv/tree/sub", orv::FileItemTypeDirectory);
    sub.unreadLines = 3;
    const orv::FileItemList items = {sub, RemoteItem("/srv/tree/sub/a", orv::FileItemTypeFile, 1),
                                     RemoteItem("/srv/tree/whole", orv::FileItemTypeDirectory)};
    // Built by hand because Convert passes no callback for unread lines.
    Listing root(NewListingEntry(L"/srv/", nullptr));
    std::vector<std::pair<wxString, std::size_t>> unread;
    RemoteListingEntries entries(
        "/srv/tree", false, [](const wxString&, int32_t) { ADD_FAILURE() << "no failure"; },
        [&unread](const wxString& path, std::size_t lines) { unread.emplace_back(path, lines); });
    entries.Add(root.get(), items);
    std::vector<std::string> lines;
    Describe(root.get(), "", lines);
    // The file that could be read is still listed and counted; the mark stays on sub and spreads
    // neither to its parent nor to its sibling.
    EXPECT_EQ(lines, (std::vector<std::string>{"sub/ D 1 incomplete", "sub/a F 1", "whole/ D 0"}));
    EXPECT_FALSE(root->incomplete);
    // The first folder in name order is sub.
    EXPECT_EQ(root->folders->error, ZD_ERR_REMOTE_UNREAD);
    EXPECT_EQ(unread, (std::vector<std::pair<wxString, std::size_t>>{{"/srv/tree/sub", 3}}));
}

// Dots, the listed folder's own entry and entries of no kind are no entries of it: left
// out without a word, at any depth of a nested listing too.
TEST(RemoteListingEntries, DotsAndTheFolderItselfAreLeftOutQuietly)
{
    orv::FileItem dot = RemoteItem("/srv/tree/.", orv::FileItemTypeDirectory);
    orv::FileItem itself = RemoteItem("/srv/tree/", orv::FileItemTypeDirectory);
    itself.name.clear();
    // The path lies outside the listed folder, which is an error for a file; here the kind must
    // rule the item out before its path is judged.
    orv::FileItem status = RemoteItem("/srv/elsewhere", orv::FileItemTypeStatus);
    orv::FileItem sub = RemoteItem("/srv/tree/sub", orv::FileItemTypeDirectory);
    sub.remotePath.clear();
    orv::FileItem nestedDots = RemoteItem("", orv::FileItemTypeDirectory);
    nestedDots.name = "..";
    // The second child carries a full path although its parent has none, and must still land once
    // below sub.
    sub.children = {nestedDots, RemoteItem("/srv/tree/sub/a", orv::FileItemTypeFile, 1)};
    const Converted out = Convert("/srv/tree/", {dot, itself, status, sub}, false);
    EXPECT_EQ(out.lines, (std::vector<std::string>{"sub/ D 1", "sub/a F 1"}));
    EXPECT_TRUE(out.errors.empty());
    EXPECT_FALSE(out.root->incomplete);
}

// The later of two items with one name wins, so a.txt has size 9 and is counted once. With "/" as
// root, the item "/" is the listed folder itself, and the count of 3 is a.txt, d and b.
TEST(RemoteListingEntries, ANameListedTwiceIsOneEntryAndTheServerTopIsARoot)
{
    const orv::FileItemList items = {RemoteItem("/a.txt", orv::FileItemTypeFile, 1),
                                     RemoteItem("/a.txt", orv::FileItemTypeFile, 9),
                                     RemoteItem("/", orv::FileItemTypeDirectory),
                                     RemoteItem("/d/b", orv::FileItemTypeFile, 2)};
    // A file listed below a folder the listing never named still has its folder.
    const Converted out = Convert("/", items, false);
    EXPECT_EQ(out.lines, (std::vector<std::string>{"a.txt F 9", "d/ D 1", "d/b F 2"}));
    EXPECT_EQ(out.root->count, 3);
}

} // namespace
