#include "UrlUserInfo.h"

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
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(StripUrlUserInfo(input), expected) << input;
}

TEST(UrlUserInfo, HostPartOfTheTextAfterTheSlashes)
{
    EXPECT_EQ(StripHostUserInfo("me:pw@host/dir/x@y"), "host/dir/x@y");
    EXPECT_EQ(StripHostUserInfo("host/dir"), "host/dir");
    EXPECT_EQ(StripHostUserInfo("me@host"), "host");
}

} // namespace
