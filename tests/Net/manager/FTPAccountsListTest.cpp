#include "Net/manager/FTPAccountsList.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

std::vector<std::pair<wxString, wxString>> Contents(const FTPAccountsList& list)
{
    std::vector<std::pair<wxString, wxString>> out;
    for (const stFTPAccountsList& record : list.Records())
        out.emplace_back(record.m_remotePath, record.m_accountName);
    return out;
}

using Pairs = std::vector<std::pair<wxString, wxString>>;

TEST(FTPAccountsList, SamePathAndAccountIsKeptOnce)
{
    FTPAccountsList list;
    list.AddFTPAccontToList("ftp://h/a", "one");
    list.AddFTPAccontToList("ftp://h/b", "two");
    list.AddFTPAccontToList("ftp://h/a/", "one");
    EXPECT_EQ(Contents(list), (Pairs{{"ftp://h/b/", "two"}, {"ftp://h/a/", "one"}}));
}

TEST(FTPAccountsList, OtherAccountReplacesTheRecordAtTheHead)
{
    FTPAccountsList list;
    list.AddFTPAccontToList("ftp://h/a", "one");
    list.AddFTPAccontToList("ftp://h/b", "two");
    list.AddFTPAccontToList("ftp://h/a", "three");
    EXPECT_EQ(Contents(list), (Pairs{{"ftp://h/a/", "three"}, {"ftp://h/b/", "two"}}));
}

TEST(FTPAccountsList, EmptyPathOrAccountAddsNothing)
{
    FTPAccountsList list;
    list.AddFTPAccontToList("", "one");
    list.AddFTPAccontToList("ftp://h/a", "");
    EXPECT_TRUE(list.Records().empty());
}

TEST(FTPAccountsList, FindsByPathWithTrailingSlashAdded)
{
    FTPAccountsList list;
    list.AddFTPAccontToList("ftp://h/a/", "one");
    wxString account = "untouched";
    EXPECT_TRUE(list.FindAccountByPath("ftp://h/a", account));
    EXPECT_EQ(account, "one");
    account = "untouched";
    EXPECT_FALSE(list.FindAccountByPath("ftp://h/A", account));
    EXPECT_EQ(account, "untouched");
}

TEST(FTPAccountsList, StoredPathsHoldNoCredentials)
{
    FTPAccountsList list;
    list.AddFTPAccontToList("ftp://user:secret@h/a", "one");
    EXPECT_EQ(Contents(list), (Pairs{{"ftp://h/a/", "one"}}));
    wxString account;
    EXPECT_TRUE(list.FindAccountByPath("ftp://user:secret@h/a", account));
    EXPECT_EQ(account, "one");
}

TEST(FTPAccountsList, AddressWhosePasswordCannotBeToldApartIsNotKept)
{
    FTPAccountsList list;
    list.AddFTPAccontToList("ftp://usr:Sec/r3t@host/a", "one");
    EXPECT_TRUE(list.Records().empty());
    wxString account = "untouched";
    EXPECT_FALSE(list.FindAccountByPath("ftp://usr:Sec/r3t@host/a", account));
    EXPECT_EQ(account, "untouched");
}

TEST(FTPAccountsList, ThreadsAddAndLookUpTogether)
{
    FTPAccountsList list;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&list, t] {
            for (int i = 0; i < 200; ++i) {
                list.AddFTPAccontToList(wxString::Format("ftp://h/%d", i % 20),
                                        wxString::Format("acct%d", t));
                wxString account;
                list.FindAccountByPath(wxString::Format("ftp://h/%d", i % 7), account);
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(list.Records().size(), 20u);
}

} // namespace
