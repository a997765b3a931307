#include "files/UrlUserInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlUserInfo, RemovesUserAndPasswordFromTheHostPartOnly)
{
    const std::pair<const char*, const char*> cases[] = {
        {"ftp://user:secret@host/dir", "ftp://host/dir"},
        {"sftp://user@host:22/dir/f", "sftp://host:22/dir/f"},
        {"ftp://us@er:p@ss@host/x", "ftp://host/x"},
        {"ftp://host/dir/me@home.txt", "ftp://host/dir/me@home.txt"},
        {"http://user:pw@www.example.org?q=a@b", "http://www.example.org?q=a@b"},
        {"http://host#frag@x", "http://host#frag@x"},
        {"ftp://user@", "ftp://"},
        {"ftp://user:pa#ss?@host/dir", "ftp://host/dir"}, // no query in remote paths
        {"http://a?b@c/x", "http://a?b@c/x"},
        {"ftp://host", "ftp://host"},
        {"/local/me@path", "/local/me@path"},
        {"", ""},
        // Scheme names count in any case: "#" does not end a remote host part.
        {"FTP://user:pa#ss@host/dir", "FTP://host/dir"},
        {"ftps://user:pa?ss@host/dir", "ftps://host/dir"},
        {"ftp://u:p@[::1]:21/x", "ftp://[::1]:21/x"},
        {"ftp://host:21/x", "ftp://host:21/x"},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(StripUrlUserInfo(input), expected) << input;
}

TEST(UrlUserInfo, HostPartOfTheTextAfterTheSlashes)
{
    EXPECT_EQ(StripUrlUserInfo("ftp://me:pw@host/dir/x@y"), "ftp://host/dir/x@y");
    EXPECT_EQ(StripUrlUserInfo("ftp://host/dir"), "ftp://host/dir");
    EXPECT_EQ(StripUrlUserInfo("ftp://me@host"), "ftp://host");
    EXPECT_EQ(StripUrlUserInfo("//me:pw@host/dir"), "//host/dir");
    // No address: a local path keeps its names whole.
    EXPECT_EQ(StripUrlUserInfo("/home/me//a:b@c/d"), "/home/me//a:b@c/d");
}

TEST(UrlUserInfo, LaterPartsWrittenLikeAnAuthorityLoseTheirUserInformation)
{
    const std::pair<const char*, const char*> cases[] = {
        {"ftp://u:p@host/a//u2:p2@h2/b", "ftp://host/a//h2/b"},
        {"ftp://host//u2:p2@h2", "ftp://host//h2"},
        {"ftp://host//u2@h2/b", "ftp://host//h2/b"},
        {"ftp://a:1@h//b:2@i//c:3@j/f", "ftp://h//i//j/f"},
        // A last name with an "@" is a file name.
        {"ftp://host//me@home.txt", "ftp://host//me@home.txt"},
        {"ftp://host/dir//", "ftp://host/dir//"},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(StripUrlUserInfo(input), expected) << input;
}

// Where the user name picks the account, only the password goes; later parts and
// refusals as without the user name.
TEST(UrlUserInfo, PasswordAloneGoesFromTheHostPart)
{
    const std::pair<const char*, const char*> cases[] = {
        {"ftp://user:secret@host/dir", "ftp://user@host/dir"},
        {"sftp://user@host:22/dir/f", "sftp://user@host:22/dir/f"},
        {"ftp://us@er:p@ss@host/x", "ftp://us@er@host/x"},
        {"ftp://:secret@host/x", "ftp://host/x"},
        {"ftp://user@127.0.0.1:2121/a.txt", "ftp://user@127.0.0.1:2121/a.txt"},
        {"ftp://host/dir/me@home.txt", "ftp://host/dir/me@home.txt"},
        {"ftp://u:p@host/a//u2:p2@h2/b", "ftp://u@host/a//h2/b"},
        {"/local/me:pw@path", "/local/me:pw@path"},
        {"ftp://usr:Sec/r3t@host/a", ""},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(StripUrlPassword(input), expected) << input;
}

// A password holding an unescaped "/" cuts the authority short; what is left is no
// host, and keeping any of it would put the password into a path or a history.
TEST(UrlUserInfo, AuthorityThatIsNoHostIsRefused)
{
    for (const char* url :
         {"ftp://usr:Sec/r3t@host/a", "ftp://u:/pw@host/a", "sftp://u@x:p/q@host/",
          "http://u:pa/ss@host/", "ftp://[::1/x", "ftp://[::1]x/y"}) {
        EXPECT_TRUE(IsAmbiguousUrl(url)) << url;
        EXPECT_EQ(StripUrlUserInfo(url), "") << url;
    }
    for (const char* url :
         {"ftp://host/a", "ftp://u:p@host:2121/a", "/no/scheme:x", "ftp://", "/a//b:c/d"})
        EXPECT_FALSE(IsAmbiguousUrl(url)) << url;
}

} // namespace
