// A server that lists a folder in other systems' layouts (pyftpdlib sends the lines
// given; files of those names lie in the folder): the listing holds the names on the
// server's disk, and each line no grammar reads is named in the protocol log instead
// of becoming an entry.
#include "Net/protocols/PyFtpProtocol.h"

#include "support/FolderTree.h"

#include <set>

namespace {

TEST(ServedForeignListing, TheEntriesAreTheFilesOnDiskAndTheLinesNotReadAreLogged)
{
    TempDir dir;
    const std::string shifted = "-rw-r--r-- 1 owner group 6 3 29 03:26 notes file";
    LoopbackPyFtpServer::Options options;
    options.cannedLists = {
        {"/listed", "total 4\r\n"
                    "-rw-r--r-- 1 owner group 6 2021-03-29 03:26 notes file\r\n" +
                        shifted +
                        "\r\n"
                        "-rw-r--r-- 1 owner group 6 Mar 29 03:27 file\r\n"
                        "d [RWCEAFMS] owner                512 Jun 12 10:15   report dir\r\n"
                        "-rw-r--r-- 1 jun staff 6 Mar 29 03:28 owned by jun.txt\r\n"}};
    const std::string root = dir.File("root");
    ::mkdir(root.c_str(), 0755);
    BuildTree(root + "/listed",
              {TreeFile("notes file", "notes\n"), TreeFile("file", "other\n"),
               TreeFile("owned by jun.txt", "owned\n"), TreeFolder("report dir")});
    LoopbackPyFtpServer server(dir.File("py"), root, options);

    EventRecorder events;
    const std::unique_ptr<orv::NetProtocolCurl> protocol = PyFtpProtocol(server, "Auto", events);
    ASSERT_NE(protocol, nullptr);
    ASSERT_TRUE(protocol->ListStart("/listed/", "", false)) << protocol->GetResultText();

    std::set<std::string> listed;
    for (const orv::FileItem& item : protocol->GetListing())
        listed.insert(std::string(item.name.utf8_str()));
    EXPECT_EQ(listed, TempDir::Names(root + "/listed"));
    // The answer tells the windows how many lines it could not read.
    EXPECT_EQ(protocol->GetUnreadLines(), 1u);
    const wxString log = events.Log();
    EXPECT_NE(log.Find("Listing line not read: " + shifted + "\n"), wxNOT_FOUND) << log;
    EXPECT_EQ(log.Find("not read: total"), wxNOT_FOUND) << log;
}

} // namespace
