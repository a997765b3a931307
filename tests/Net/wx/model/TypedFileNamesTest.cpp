/*
 * Checks how text typed into a file dialog becomes a list of remote entries. Typed runs the parser
 * with a lookup that knows a single listed folder, "src", and turns each entry into
 * "folder|name|type", so a test compares whole results as strings. The tests cover quoting, paths
 * relative to the current folder, servers whose paths are left alone, and the type an entry takes
 * from the listing.
 */
#include "Net/wx/model/TypedFileNames.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using orv::FileItem;

// folder|name|type of each entry.
std::vector<std::string> Typed(const wxString& text, orv::ServerType serverType,
                               const wxString& folder = "/home/u")
{
    // The lookup hands out a pointer to this local, so it has to outlive the parser call.
    FileItem listedFolder;
    listedFolder.name = "src";
    listedFolder.type = orv::FileItemTypeDirectory;
    orv::FileItemList items;
    orv::ParseFTPFileList(
        serverType, "acct", folder, text,
        [&](const wxString& name) { return name == "src" ? &listedFolder : nullptr; }, items);
    std::vector<std::string> out;
    for (const FileItem& item : items) {
        EXPECT_EQ(item.accountId, "acct");
        // The type appears as its enum number: a name the lookup does not know gets 7, and "src"
        // gets the directory's 3.
        out.push_back((item.remoteFolder + "|" + item.name + "|" +
                       wxString::Format("%d", static_cast<int>(item.type)))
                          .ToStdString());
    }
    return out;
}

using TypedPaths = std::vector<std::string>;

TEST(TypedFileNames, QuotedNamesAndALastBareName)
{
    const orv::ServerType unix = orv::ServerTypeUNIX;
    EXPECT_EQ(Typed("\"a\" \"b\"", unix), (TypedPaths{"/home/u|a|7", "/home/u|b|7"}));
    EXPECT_EQ(Typed("c", unix), (TypedPaths{"/home/u|c|7"}));
    // What follows the last quoted name is taken as it stands, including the blank before it.
    EXPECT_EQ(Typed("\"a\" c", unix), (TypedPaths{"/home/u|a|7", "/home/u| c|7"}));
    EXPECT_EQ(Typed("\"\"", unix), (TypedPaths{}));
    EXPECT_EQ(Typed("", unix), (TypedPaths{}));
    // A quote that is never closed does not start a quoted name; it stays part of the bare one.
    EXPECT_EQ(Typed("\"a\" \"b", unix), (TypedPaths{"/home/u|a|7", "/home/u| \"b|7"}));
}

TEST(TypedFileNames, UnixNamesResolveAgainstTheCurrentFolder)
{
    const orv::ServerType unix = orv::ServerTypeUNIX;
    // Leading ".." steps are resolved and the last part becomes the name. In ".profile" the dot
    // belongs to the name and is no step.
    EXPECT_EQ(Typed("../x", unix), (TypedPaths{"/home|x|7"}));
    EXPECT_EQ(Typed("sub/f", unix), (TypedPaths{"/home/u/sub|f|7"}));
    EXPECT_EQ(Typed("/etc/hosts", unix), (TypedPaths{"/etc|hosts|7"}));
    EXPECT_EQ(Typed(".profile", unix), (TypedPaths{"/home/u|.profile|7"}));
    EXPECT_EQ(Typed("\"../x\" \"y\"", orv::ServerTypeAuto),
              (TypedPaths{"/home|x|7", "/home/u|y|7"}));
}

// The folder as the dialog shows it after Connect ends in "/": its ".." is its parent.
TEST(TypedFileNames, AFolderEndingInASlashIsTheSameFolder)
{
    const orv::ServerType unix = orv::ServerTypeUNIX;
    // If the final slash counted as a folder of its own, ".." would only remove that and the
    // result would be "/root/tmp/x".
    EXPECT_EQ(Typed("../tmp/x/s.txt", unix, "/root/"), (TypedPaths{"/tmp/x|s.txt|7"}));
    EXPECT_EQ(Typed("sub/f", unix, "/root/"), (TypedPaths{"/root/sub|f|7"}));
    EXPECT_EQ(Typed("./f", unix, "/root/"), (TypedPaths{"/root|f|7"}));
}

TEST(TypedFileNames, OtherServersKeepIncompleteNames)
{
    // The slash is not split off here: the folder stays as given and "sub/f" is the whole name.
    EXPECT_EQ(Typed("sub/f", orv::ServerTypeOpenVMS, "DISK:[DIR]"),
              (TypedPaths{"DISK:[DIR]|sub/f|7"}));
}

TEST(TypedFileNames, ListedNamesKeepTheirKind)
{
    EXPECT_EQ(Typed("src", orv::ServerTypeUNIX), (TypedPaths{"/home/u|src|3"}));
    // The lookup compares with case, so "SRC" is not the listed folder.
    EXPECT_EQ(Typed("SRC", orv::ServerTypeUNIX), (TypedPaths{"/home/u|SRC|7"}));
}

} // namespace
