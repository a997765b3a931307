// The remote tree's decisions that need no window: the order of listed entries, how
// a deletion is split by folder, what the end of a label edit asks for, and the
// names proposed for new entries.
#include "Net/wx/model/FileItemOrder.h"
#include "Net/wx/model/RemoteDeleteBatches.h"
#include "Net/wx/model/RemoteLabelEdit.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// The defaults put an entry in "/" of account "A", so a test names a folder or account only where
// it matters.
orv::FileItem Entry(const wxString& name, orv::FileItemType type, const wxString& folder = "/",
                    const wxString& account = "A")
{
    orv::FileItem item;
    item.name = name;
    item.type = type;
    item.remoteFolder = folder;
    item.accountId = account;
    return item;
}

// Reduces a list to its names in order, so one comparison checks both content and order.
std::vector<wxString> Names(const orv::FileItemList& items)
{
    std::vector<wxString> names;
    for (const orv::FileItem& item : items)
        names.push_back(item.name);
    return names;
}

TEST(RemoteTreeOrder, FoldersThenLinksThenFilesEachByNameIgnoringCase)
{
    // The type decides before the name: "link" comes after "zeta", and "A.txt" comes after both.
    orv::FileItemList items{
        Entry("b.txt", orv::FileItemTypeFile), Entry("zeta", orv::FileItemTypeDirectory),
        Entry("A.txt", orv::FileItemTypeFile), Entry("link", orv::FileItemTypeLinkFile),
        Entry("Beta", orv::FileItemTypeDirectory)};
    orv::SortByTypeAndName(items);
    EXPECT_EQ(Names(items), (std::vector<wxString>{"Beta", "zeta", "link", "A.txt", "b.txt"}));
}

TEST(RemoteTreeOrder, NamesEqualButForCaseKeepTheirOrder)
{
    // Compared with case, "README" would come first. The three count as equal, so only a stable
    // sort leaves them in the order given.
    orv::FileItemList items{Entry("readme", orv::FileItemTypeFile),
                            Entry("README", orv::FileItemTypeFile),
                            Entry("ReadMe", orv::FileItemTypeFile)};
    orv::SortByTypeAndName(items);
    EXPECT_EQ(Names(items), (std::vector<wxString>{"readme", "README", "ReadMe"}));
}

// Each request holds only entries of its own account and folder, and every selected
// entry is in exactly one request.
TEST(RemoteDeleteBatches, EachRequestNamesOneAccountAndOneFolder)
{
    // The two entries of "/pub/" have another folder's entry between them, so grouping only
    // neighbours would give four requests instead of three. The second "a.txt" differs from the
    // first by account alone.
    const orv::FileItemList selected{Entry("a.txt", orv::FileItemTypeFile, "/pub/"),
                                     Entry("old", orv::FileItemTypeDirectory, "/pub/deep/"),
                                     Entry("b.txt", orv::FileItemTypeFile, "/pub/"),
                                     Entry("a.txt", orv::FileItemTypeFile, "/pub/", "B")};
    const auto batches = orv::SplitDeleteByFolder(selected);
    // The loop below indexes the expected rows by batch number, so a wrong count has to stop the
    // test here.
    ASSERT_EQ(batches.size(), 3u);
    struct Expected
    {
        const char* account;
        const char* folder;
        std::vector<wxString> names;
    };
    // Requests come in the order in which their account and folder first appear in the selection,
    // and the entries keep their order within each. "/pub/deep/" is a request of its own although
    // it lies below "/pub/".
    const Expected expected[] = {{"A", "/pub/", {"a.txt", "b.txt"}},
                                 {"A", "/pub/deep/", {"old"}},
                                 {"B", "/pub/", {"a.txt"}}};
    for (size_t i = 0; i < batches.size(); ++i) {
        EXPECT_EQ(batches[i].accountId, expected[i].account) << i;
        EXPECT_EQ(batches[i].folder, expected[i].folder) << i;
        EXPECT_EQ(Names(batches[i].items), expected[i].names) << i;
        for (const orv::FileItem& item : batches[i].items) {
            EXPECT_EQ(item.accountId, batches[i].accountId);
            EXPECT_EQ(item.remoteFolder, batches[i].folder);
        }
    }
}

TEST(RemoteLabelEdit, EndOfAnEditByItemAndTypedText)
{
    using O = orv::LabelEditOutcome;
    orv::FileItem newFolder = Entry("New Folder", orv::FileItemTypeDirectory);
    // The flag, not the type or name, marks an entry that does not exist on the server yet.
    // Without it a typed "src" would be a rename, as it is for "docs".
    newFolder.isNewFolder = true;
    orv::FileItem newFile = Entry("newfile", orv::FileItemTypeFile);
    newFile.isNewFile = true;
    const orv::FileItem up = Entry("..", orv::FileItemTypeUpDir, "/home/user");
    const orv::FileItem account = Entry("", orv::FileItemTypeAccount);
    const orv::FileItem status = Entry("", orv::FileItemTypeStatus);
    const orv::FileItem file = Entry("a.txt", orv::FileItemTypeFile);
    const orv::FileItem folder = Entry("docs", orv::FileItemTypeDirectory);
    const struct
    {
        const char* what;
        orv::FileItem item;
        bool cancelled;
        const char* label;
        // Says whether a sibling already has the typed name. The caller finds that out; the
        // decision only receives the answer.
        bool taken;
        // For a new entry every end but a usable, free and changed name drops the placeholder,
        // even keeping the proposed name. For an existing one the order of checks matters: a
        // cancelled edit gives Keep even if the name is taken, and a slash gives Refuse before a
        // taken name could give AskReplace.
        O outcome;
    } cases[] = {
        {"new folder named", newFolder, false, "src", false, O::CreateFolder},
        {"new file named", newFile, false, "notes.txt", false, O::CreateFile},
        {"new folder escaped", newFolder, true, "src", false, O::RemovePlaceholder},
        {"proposed name kept", newFolder, false, "New Folder", false, O::RemovePlaceholder},
        {"name of a sibling", newFile, false, "a.txt", true, O::RemovePlaceholder},
        {"new name with a slash", newFolder, false, "x/y", false, O::RemovePlaceholder},
        {"new name dot dot", newFile, false, "..", false, O::RemovePlaceholder},
        {"file renamed", file, false, "b.txt", false, O::Rename},
        {"folder renamed", folder, false, "papers", false, O::Rename},
        {"renamed onto a sibling", file, false, "b.txt", true, O::AskReplace},
        {"folder onto a sibling", folder, false, "a.txt", true, O::AskReplace},
        {"onto a sibling, escaped", file, true, "b.txt", true, O::Keep},
        {"onto a sibling with a slash", file, false, "x/b.txt", true, O::Refuse},
        {"rename to the same", file, false, "a.txt", false, O::Keep},
        {"rename escaped", file, true, "b.txt", false, O::Keep},
        {"rename into a path", file, false, "../b.txt", false, O::Refuse},
        {"rename to nothing", file, false, "", false, O::Refuse},
        {"up item", up, false, "parent", false, O::Refuse},
        {"account item", account, false, "other", false, O::Refuse},
        {"status item", status, false, "x", false, O::Refuse},
    };
    for (const auto& c : cases)
        EXPECT_EQ(orv::DecideLabelEdit(c.item, c.cancelled, c.label, c.taken), c.outcome) << c.what;
    // The kinds whose edits end in Refuse whatever is typed do not let an edit start either.
    EXPECT_FALSE(orv::MayEditLabel(up));
    EXPECT_FALSE(orv::MayEditLabel(account));
    EXPECT_FALSE(orv::MayEditLabel(status));
    EXPECT_TRUE(orv::MayEditLabel(file));
    EXPECT_TRUE(orv::MayEditLabel(Entry("l", orv::FileItemTypeLink)));
}

TEST(RemoteLabelEdit, ProposedNameIsTheFirstFreeOfBareThenCounted)
{
    // The bare name is tried first, then the counted ones: with "New Folder" and "New Folder 1"
    // present the answer is "New Folder 2", while "New Folder 1" alone leaves the bare name free.
    const struct
    {
        std::set<wxString> present;
        const char* proposed;
    } cases[] = {
        {{}, "New Folder"},
        {{"New Folder", "New Folder 1"}, "New Folder 2"},
        {{"New Folder 1"}, "New Folder"},
        {{"new folder"}, "New Folder"},
    };
    // The callback alone decides what is present. This one compares with case, so "new folder"
    // does not block "New Folder".
    for (const auto& c : cases)
        EXPECT_EQ(
            orv::ProposeEntryName("New Folder", "New Folder %d",
                                  [&](const wxString& name) { return c.present.count(name) != 0; }),
            c.proposed);
}

} // namespace
