#include "common/UrlPasswords.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// Messages, log lines and written addresses: every URL in them keeps its user name and
// loses its password, whatever stands around it; other text stays as it is.
TEST(UrlPasswords, NoUrlInATextKeepsItsPassword)
{
    const std::pair<const char*, const char*> cases[] = {
        {"No remote account serves ftp://user:pass@127.0.0.1:2121/rem.txt.",
         "No remote account serves ftp://user@127.0.0.1:2121/rem.txt."},
        {"sftp://a:1@h/x and ftp://b:2@i/y", "sftp://a@h/x and ftp://b@i/y"},
        {"\"ftp://u:p@h\"", "\"ftp://u@h\""},
        {"ftp://us@er:p@ss@host/x", "ftp://us@er@host/x"},
        {"ftp://u:p@[::1]:21/x", "ftp://u@[::1]:21/x"},
        {"http://user:pw@www.example.org?q=1", "http://user@www.example.org?q=1"},
        // A "/" written in the password cuts the host part short.
        {"ftp://usr:Sec/r3t@host/a", "ftp://usr@host/a"},
        // A URL inside a library form or a path, behind a scheme's ":".
        {"ORVNET::B:://b.0.0v/x.pOO/://R:t@//?t", "ORVNET::B:://b.0.0v/x.pOO/://R@//?t"},
        {"//me:pw@host/dir", "//me@host/dir"},
        // No password: unchanged.
        {"ftp://host:21/me@home.txt", "ftp://host:21/me@home.txt"},
        {"ftp://me@host/a:b", "ftp://me@host/a:b"},
        {"http://example.com/a:b@c", "http://example.com/a:b@c"},
        {"/home/me//a:b@c/d", "/home/me//a:b@c/d"},
        {"at 12:30 //note: x@y", "at 12:30 //note: x@y"},
        {"", ""},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(TextWithoutPasswords(wxString::FromUTF8(input)), wxString::FromUTF8(expected))
            << input;
        EXPECT_EQ(TextWithoutPasswords(std::string(input)), expected) << input;
    }
    // Characters above 0x7F in the user information, as a Latin-1 reading gives them.
    const wxString latin(std::string("ftp://bob:\xb3"
                                     "ecret@h/f")
                             .c_str(),
                         wxConvISO8859_1);
    EXPECT_EQ(TextWithoutPasswords(latin), "ftp://bob@h/f");
    EXPECT_EQ(TextWithoutPasswords(std::string("ftp://bob:\xc3\xa9t\xe9@h/f")), "ftp://bob@h/f");
}

} // namespace
