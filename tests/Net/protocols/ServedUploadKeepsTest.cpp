// A server that offers MFMT (pyftpdlib) gives each file a batch sends its source's time,
// and a file that replaces another keeps the other's permission bits through SITE
// CHMOD: both read on the served folder's disk; the log says nothing was lost.
#include "Net/protocols/PyFtpProtocol.h"

#include "support/FolderTree.h"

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

TEST(ServedUploadKeeps, ABatchGivesItsFilesTheirSourcesTimesAndKeepsTheBitsOfThoseReplaced)
{
    TempDir dir;
    LoopbackPyFtpServer server(dir.File("py"), dir.File("root"));
    const std::string local = dir.File("local");
    BuildTree(local, {TreeFile("fresh.txt", "new\n", 1600000037),
                      TreeFile("private.txt", "mine\n", 1600000059)});
    BuildTree(server.Root(), {TreeFile("private.txt", "old\n"), TreeMode("private.txt", 0600)});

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
    } expected[] = {{"fresh.txt", 1600000037, 0}, {"private.txt", 1600000059, 0600}};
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

} // namespace
