// An account of server type MLSD lists a folder through pyftpdlib's own MLSD: the
// entries are those of the served folder as lstat sees it (names with blanks, quotes,
// a leading dash and UTF-8; sizes; folders; modification times, sent in UTC).
#include "Net/protocols/PyFtpProtocol.h"

#include "support/FolderTree.h"

#include <sys/stat.h>

#include <map>

namespace {

using Py = LoopbackPyFtpServer;

// What one entry is judged by. The test fills one map of these from lstat and one from the
// listing, both keyed by the name's bytes, so a single comparison catches a missing, extra or
// differing entry.
struct Seen
{
    bool folder = false;
    long long size = 0;
    time_t modified = 0;
    bool operator==(const Seen& o) const
    {
        return folder == o.folder && size == o.size && modified == o.modified;
    }
};

// GoogleTest finds this by argument-dependent lookup, so a failed comparison shows text such as
// "file 70000 @1600000000" instead of raw bytes.
void PrintTo(const Seen& s, std::ostream* os)
{
    *os << (s.folder ? "folder " : "file ") << s.size << " @" << s.modified;
}

TEST(ServedMlsdListing, TheEntriesAreThoseLstatSeesInTheServedFolder)
{
    TempDir dir;
    Py server(dir.File("py"), dir.File("root"));
    BuildTree(server.Root(),
              {TreeFile("plain.txt", "plain\n"),
               TreeFile("name with  blanks.txt", std::string(70000, 'b')),
               TreeFile("quote's \"double\".txt", "q\n"), TreeFile("-leading-dash", ""),
               TreeFile("\xc3\xbcnicode \xe2\x82\xac.txt", "utf-8\n"), TreeFolder("sub folder"),
               TreeFile("sub folder/inner", "i\n")});

    std::map<std::string, Seen> expected;
    for (const std::string& name : TempDir::Names(server.Root())) {
        struct stat info;
        ASSERT_EQ(::lstat((server.Root() + "/" + name).c_str(), &info), 0);
        const bool folder = S_ISDIR(info.st_mode);
        // A folder's st_size is the file system's own figure, not something a listing has to
        // repeat, so folders count as 0 here and in the listed map alike.
        expected[name] =
            Seen{folder, folder ? 0 : static_cast<long long>(info.st_size), info.st_mtime};
    }

    EventRecorder events;
    const std::unique_ptr<orv::NetProtocolCurl> protocol = PyFtpProtocol(server, "MLSD", events);
    ASSERT_NE(protocol, nullptr);
    ASSERT_TRUE(protocol->ListStart("/", "", false)) << protocol->GetResultText();

    std::map<std::string, Seen> listed;
    for (const orv::FileItem& item : protocol->GetListing()) {
        const bool folder = item.type == orv::FileItemTypeDirectory;
        // An entry without a valid date gets time 0, which cannot equal a freshly written file's
        // time, so a lost time fails the comparison.
        listed[std::string(item.name.utf8_str())] =
            Seen{folder, folder ? 0 : static_cast<long long>(item.size),
                 item.date.IsValid() ? item.date.GetTicks() : 0};
    }
    EXPECT_EQ(listed, expected);
    // Equal entries alone do not tell which command fetched them, so the log has to name it.
    EXPECT_NE(events.Log().Find("MLSD"), wxNOT_FOUND) << "not listed by MLSD";
}

} // namespace
