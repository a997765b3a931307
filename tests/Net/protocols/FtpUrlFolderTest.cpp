// The folder libcurl goes into for a URL, and the commands that enter it afresh.
#include "Net/protocols/FtpUrlFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(FtpUrlFolder, EachUrlEntersTheFolderLibcurlWouldGoInto)
{
    struct Case
    {
        const char* url;
        const char* folder;
        std::vector<std::string> commands;
    };
    const Case cases[] = {
        {"ftp://h:21//srv/a/file.txt", "/srv/a/", {"CWD /srv/a"}},
        {"ftp://h:21/%2Fsrv/a%20b/", "/srv/a b/", {"CWD /srv/a b"}},
        // Bytes that are no UTF-8 stay as they were sent; a lone "%" is no escape.
        {"ftp://h:21//x/%E9%/f", "/x/\xE9%/", {"CWD /x/\xE9%"}},
        {"ftp://h:21//file", "/", {"CWD /"}},
        {"ftp://h:21/in/sub/", "in/sub/", {"CWD /home/u", "CWD in/sub"}},
        {"ftp://h:21/file", "", {"CWD /home/u"}},
        {"ftp://h:21", "", {"CWD /home/u"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const std::string folder = orv::FtpUrlFolder(c.url);
        EXPECT_EQ(folder, c.folder);
        EXPECT_EQ(orv::FtpEnterFolderCommands(folder, "/home/u"), c.commands);
    }
    // Without the login folder known, one below it cannot be entered from anywhere.
    EXPECT_TRUE(orv::FtpEnterFolderCommands("in/", "").empty());
}

} // namespace
