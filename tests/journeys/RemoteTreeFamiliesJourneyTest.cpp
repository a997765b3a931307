// The remote tree of an account whose server lists in another system's layout (AS/400,
// MVS, OS-9000, BS2000: pyftpdlib sends the lines given), read with the account's
// server type: each entry shows under its own name, and a line of the listing that the
// layout's steps would name wrongly is no entry: the tree says one line was not read.
#include "journeys/PlacesRemoteTab.h"
#include "journeys/RemoteSite.h"
#include "journeys/ScreenReading.h"

#include "Net/accounts/AccountKeys.h"
#include "support/LoopbackPyFtpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sys/stat.h>

namespace {

struct TreeFamily
{
    const char* name;
    const char* serverType;
    std::vector<std::string> shown; // names the tree must show
    std::string lines;              // the listing of the login folder, one line unread
};

void PrintTo(const TreeFamily& c, std::ostream* os)
{
    *os << c.name;
}

const TreeFamily kTreeFamilies[] = {
    {"As400",
     "AS400",
     {"REPORT.FILE", "projects"},
     "QSYS           18432 01/15/21 10:22:33 *FILE      REPORT.FILE\r\n"
     "USER    8192 2021-01-15 10:22:33 *DIR  projects/\r\n"
     "QSYS    FILE       NOTYPE.MBR\r\n"},
    {"Mvs",
     "MVS",
     {"USER.REPORT.DATA", "USER.SOURCE.LIB"},
     "Volume Unit    Referred Ext Used Recfm Lrecl BlkSz Dsorg Dsname\r\n"
     "WORK01 3390   2021/01/15  1   15  FB      80  27920  PS  USER.REPORT.DATA\r\n"
     "WORK01 3390   2021/01/15  1   15  FB      80  27920  PO  USER.SOURCE.LIB\r\n"
     "WORK01 3390   2021/01/15  1   15  FB      80  27920  PS  USER/SLASHED.DATA\r\n"},
    {"Os9000",
     "OS9000",
     {"report.txt", "Stuff"},
     "Owner    Last modified  Attributes Sector Bytecount Name\r\n"
     "   0.0    21/01/15 1022  -----wr         3      1234 report.txt\r\n"
     "   0.0    20/12/01 0900  d-ewrewr        1       128 Old Stuff\r\n"
     "   0.0    21/01/15 1022  -----wr         3      1234 up/report.txt\r\n"},
    {"Bs2000",
     "BS2000",
     {"TEST.FILE", "SYSLNK.FTP"},
     "%  0000000003 :2OSH:$USER1.TEST.FILE\r\n"
     "%       12 :N:$TSOS.SYSLNK.FTP\r\n"
     "%  0000000003 :2OSH:$USER1.\r\n"
     "%:2OSH: PUBSET 2OSH:     2 FILES RES=      15 FRE=       3 REL=       0 PAGES\r\n"},
};

class RemoteTreeFamilies : public ::testing::TestWithParam<TreeFamily>
{
protected:
    // The word on the part of the screen the remote tree's page covers, or an empty box.
    ScreenWord Find(const std::string& text)
    {
        for (const ScreenWord& word : ReadScreenWords(desktop, 220, 185, 230, 580))
            if (word.text.find(text) != std::string::npos)
                return word;
        return ScreenWord();
    }
    bool WaitShown(const std::string& text)
    {
        return DesktopProgram::WaitFor([&] { return Find(text).width > 0; },
                                       std::chrono::seconds(30));
    }

    DesktopProgram desktop;
    RemoteSite site{desktop};
};

TEST_P(RemoteTreeFamilies, EachEntryShowsUnderItsOwnNameAndTheWrongOneIsNamedUnread)
{
    ASSERT_TRUE(desktop.Ready());
    const TreeFamily& family = GetParam();
    const std::string served = desktop.Home() + "/served";
    ::mkdir(served.c_str(), 0755);
    LoopbackPyFtpServer::Options options;
    options.cannedLists = {{"/", family.lines}};
    LoopbackPyFtpServer pyftpd(desktop.Home() + "/pyftpd", served, options);
    orv::AccountSettings account = site.AccountFor(RemoteSite::Login::Ftp, "family server");
    account[orv::keyPort] = wxString::Format("%d", pyftpd.Port());
    account[orv::keyUserName] = LoopbackPyFtpServer::kUser;
    account[orv::keyPassword] = LoopbackPyFtpServer::kPassword;
    account[orv::keyServerType] = family.serverType;
    ASSERT_TRUE(site.WriteAccounts({account}));
    ASSERT_TRUE(desktop.Start({}, site.Environment()));
    ASSERT_TRUE(OpenRemoteTab(desktop));
    ASSERT_TRUE(WaitShown("family"));
    const ScreenWord item = Find("family");
    desktop.Click(item.CentreX(), item.CentreY());
    desktop.Keys({"Right"});
    for (const std::string& name : family.shown)
        EXPECT_TRUE(WaitShown(name)) << name;
    EXPECT_TRUE(WaitShown("listing")) << "no word of the lines not read";
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/tree-family-" + family.name + ".png");
}

INSTANTIATE_TEST_SUITE_P(Families, RemoteTreeFamilies, ::testing::ValuesIn(kTreeFamilies),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
