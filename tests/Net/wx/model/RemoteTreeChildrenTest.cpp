#include "Net/wx/model/RemoteTreeChildren.h"

#include <gtest/gtest.h>

namespace {

// A child's path is the server's folder and the entry's name as they are: expanding it
// again must list that same folder, whatever "%" or blanks the name holds.
TEST(RemoteTreeItemFolder, TheAccountsItemIsTheRootAnAddressIsDecodedAndAServerPathKept)
{
    const struct
    {
        const char* itemPath;
        const char* folder;
    } cases[] = {
        {"", "/"},
        {"54DB6C34-C00F-11E0-A844-65654824019B", "/"},
        {"/", "/"},
        {"/pub/pct%41%2F dir", "/pub/pct%41%2F dir"},
        {"/pub/two words//", "/pub/two words"},
        {"/home/u/\xc3\xbc -dash", "/home/u/\xc3\xbc -dash"},
        {"/pub/", "/pub"},
        {"/pub/docs", "/pub/docs"},
        {"ftp://host:21/pub/two%20words/", "/pub/two words"},
        {"sftp://user@host:22/home/u/%25kept", "/home/u/%kept"},
        {"ftp://host:21", "/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(orv::RemoteTreeItemFolder(wxString::FromUTF8(c.itemPath)),
                  wxString::FromUTF8(c.folder))
            << c.itemPath;
}

} // namespace
