// A server that offers MFMT (pyftpdlib) gives each file a batch sends its source's time,
// and a file that replaces another keeps the other's permission bits through SITE
// CHMOD: both read on the served folder's disk; the log says nothing was lost. A server
// without MFMT sets the times with the form of SITE UTIME it takes; one that takes none
// is named in the batch's answer, once.
#include "Net/protocols/PyFtpProtocol.h"

#include "support/FolderTree.h"

#include <algorithm>
#include <sys/stat.h>

namespace {

orv::FileItem LocalFile(const std::string& folder, const std::string& name)
{
    orv::FileItem item;
    item.name = wxString::FromUTF8(name);
    item.localFolder = wxString::FromUTF8(folder);
    item.localPath = wxString::FromUTF8(folder + "/" + name);
    item.type = orv::FileItemTypeFile;
    return item;
}

// A copy is its source's, bits and all, as scp -p makes it: also where it replaces a file
// of other bits, and never more readable than its source.
TEST(ServedUploadKeeps, ABatchGivesItsFilesTheirSourcesTimesAndBits)
{
    TempDir dir;
    LoopbackPyFtpServer server(dir.File("py"), dir.File("root"));
    const std::string local = dir.File("local");
    BuildTree(local,
              {TreeFile("fresh.txt", "new\n", 1600000037), TreeMode("fresh.txt", 0750),
               TreeFile("private.txt", "mine\n", 1600000059), TreeMode("private.txt", 0600)});
    BuildTree(server.Root(), {TreeFile("private.txt", "old\n"), TreeMode("private.txt", 0644)});

    EventRecorder events;
    const std::unique_ptr<orv::NetProtocolCurl> protocol = PyFtpProtocol(server, "Auto", events);
    ASSERT_NE(protocol, nullptr);
    std::list<orv::FileItem> items{LocalFile(local, "fresh.txt"), LocalFile(local, "private.txt")};
    ASSERT_TRUE(protocol->BatchUploadStart("/", wxString::FromUTF8(local), items))
        << protocol->GetResultText();

    const struct
    {
        const char* name;
        time_t mtime;
        mode_t mode;
    } expected[] = {{"fresh.txt", 1600000037, 0750}, {"private.txt", 1600000059, 0600}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        const std::string path = server.Root() + "/" + e.name;
        EXPECT_EQ(TempDir::ReadFile(path), TempDir::ReadFile(local + "/" + e.name));
        struct stat info;
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mtime, e.mtime);
        if (e.mode)
            EXPECT_EQ(info.st_mode & 07777, e.mode);
    }
    EXPECT_EQ(TempDir::Names(server.Root()), (std::set<std::string>{"fresh.txt", "private.txt"}));
    const wxString log = events.Log();
    EXPECT_FALSE(log.Contains("could not be kept")) << log;
    EXPECT_FALSE(log.Contains("MFMT command")) << log;
}

struct TimeCase
{
    const char* times; // what the server takes
    bool kept;
};

class ServedUploadTimes : public ::testing::TestWithParam<TimeCase>
{
};

TEST_P(ServedUploadTimes, TheServersWayOfSettingTimesIsFoundOrTheAnswerSaysThereIsNone)
{
    TempDir dir;
    LoopbackPyFtpServer::Options options;
    options.times = GetParam().times;
    LoopbackPyFtpServer server(dir.File("py"), dir.File("root"), options);
    const std::string local = dir.File("local");
    BuildTree(local, {TreeFile("first.txt", "one\n", 1600000037),
                      TreeFile("second.txt", "two\n", 1600000059)});

    EventRecorder events;
    const std::unique_ptr<orv::NetProtocolCurl> protocol = PyFtpProtocol(server, "Auto", events);
    ASSERT_NE(protocol, nullptr);
    std::list<orv::FileItem> items{LocalFile(local, "first.txt"), LocalFile(local, "second.txt")};
    ASSERT_TRUE(protocol->BatchUploadStart("/", wxString::FromUTF8(local), items))
        << protocol->GetResultText();

    for (const auto& [name, mtime] : {std::pair<const char*, time_t>{"first.txt", 1600000037},
                                      std::pair<const char*, time_t>{"second.txt", 1600000059}}) {
        SCOPED_TRACE(name);
        struct stat info;
        ASSERT_EQ(::stat((server.Root() + "/" + name).c_str(), &info), 0);
        if (GetParam().kept)
            EXPECT_EQ(info.st_mtime, mtime);
        else
            EXPECT_GT(info.st_mtime, mtime + 3600);
    }
    const wxString notice = protocol->TakeNotice();
    const wxString log = events.Log();
    if (GetParam().kept) {
        EXPECT_EQ(notice, "");
        EXPECT_FALSE(log.Contains("could not be kept")) << log;
    } else {
        EXPECT_TRUE(notice.Contains("127.0.0.1: this server cannot keep file times; the copies "
                                    "carry the time of the upload."))
            << notice;
        EXPECT_TRUE(notice.Contains("Ignore Timestamp Differences")) << notice;
        const wxString said = "the files sent keep the time of their upload.";
        EXPECT_EQ(log.Find(said), log.rfind(said)) << log;
        EXPECT_NE(log.Find(said), wxNOT_FOUND) << log;
    }
}

INSTANTIATE_TEST_SUITE_P(Servers, ServedUploadTimes,
                         ::testing::Values(TimeCase{"mfmt", true}, TimeCase{"site-utime", true},
                                           TimeCase{"site-utime-utc", true},
                                           TimeCase{"none", false}),
                         [](const auto& info) {
                             std::string name = info.param.times;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
