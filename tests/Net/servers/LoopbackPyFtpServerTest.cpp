// The pyftpdlib server as the fixture starts it: its checksum replies judged by gzip's
// CRC-32 and coreutils' digests, its canned listings and SYST reply as curl receives them.
#include "support/LoopbackPyFtpServer.h"
#include "Net/servers/ServerTestFiles.h"
#include "support/CurlClient.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

namespace {

using Py = LoopbackPyFtpServer;

const CurlLogin kLogin{Py::kUser, Py::kPassword};

// The reply lines curl shows for what it sent (-v), without the protocol's other talk.
std::vector<std::string> Replies(const std::string& verbose)
{
    std::vector<std::string> replies;
    std::istringstream lines(verbose);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.compare(0, 2, "< ") == 0)
            replies.push_back(line.substr(2));
    }
    return replies;
}

// The first reply that begins with code, or "<none>".
std::string ReplyWith(const std::vector<std::string>& replies, const std::string& code)
{
    for (const std::string& reply : replies)
        if (reply.compare(0, code.size(), code) == 0)
            return reply;
    return "<none>";
}

std::string FirstWord(const std::string& text)
{
    return text.substr(0, text.find_first_of(" \n"));
}

// gzip's trailer holds the CRC-32 of what it packed, little-endian, before the size.
std::string GzipCrc32(const std::string& path)
{
    const std::string packed = ProgramOutputOf({"gzip", "-c", path});
    if (packed.size() < 8)
        return "<failed>";
    unsigned long crc = 0;
    for (int i = 3; i >= 0; --i)
        crc = crc << 8 | static_cast<unsigned char>(packed[packed.size() - 8 + i]);
    char text[9];
    std::snprintf(text, sizeof text, "%08lX", crc);
    return text;
}

struct ChecksumCase
{
    const char* word;
    std::function<std::string(const std::string& path)> oracle;
};

class PyFtpChecksumCommands : public testing::TestWithParam<ChecksumCase>
{
};

TEST_P(PyFtpChecksumCommands, AQuotedNameWithABlankGetsTheChecksumAnOutsideToolComputes)
{
    TempDir dir;
    Py server(dir.File("py"), dir.File("root"));
    const std::string name = "ü b.bin";
    TempDir::WriteFile(server.Root() + "/" + name, AllBytes() + AllBytes() + "tail");

    const ProgramResult asked =
        RunCurl(kLogin, {"-v", "--list-only", "-Q",
                         std::string(GetParam().word) + " \"" + name + "\"", server.Url()});

    ASSERT_EQ(asked.status, 0) << "curl " << asked.status;
    EXPECT_EQ(ReplyWith(Replies(asked.output), "250 "),
              "250 " + GetParam().oracle(server.Root() + "/" + name));
}

std::string Sum(const char* tool, const std::string& path)
{
    return FirstWord(ProgramOutputOf({tool, path}));
}

INSTANTIATE_TEST_SUITE_P(
    LoopbackPyFtpServer, PyFtpChecksumCommands,
    testing::Values(ChecksumCase{"XCRC", GzipCrc32},
                    ChecksumCase{"XMD5", [](const auto& path) { return Sum("md5sum", path); }},
                    ChecksumCase{"XSHA1", [](const auto& path) { return Sum("sha1sum", path); }},
                    ChecksumCase{"XSHA256",
                                 [](const auto& path) { return Sum("sha256sum", path); }}),
    [](const auto& info) { return std::string(info.param.word); });

TEST(LoopbackPyFtpServer, ItAnnouncesAndAnswersOnlyTheChecksumsOffered)
{
    TempDir dir;
    Py::Options options;
    options.checksums = kXmd5 | kXsha1;
    Py server(dir.File("py"), dir.File("root"), options);
    TempDir::WriteFile(server.Root() + "/a.txt", "a\n");

    const ProgramResult features =
        RunCurl(kLogin, {"-v", "--list-only", "-Q", "FEAT", server.Url()});
    ASSERT_EQ(features.status, 0) << "curl " << features.status;
    std::set<std::string> announced;
    for (const std::string& reply : Replies(features.output))
        for (const char* word : {"XCRC", "XMD5", "XSHA1", "XSHA256"})
            if (reply == std::string(" ") + word)
                announced.insert(word);
    EXPECT_EQ(announced, (std::set<std::string>{"XMD5", "XSHA1"}));

    EXPECT_EQ(RunCurl(kLogin, {"--list-only", "-Q", "XMD5 a.txt", server.Url()}).status, 0);
    // 21: curl's "quote command returned an error".
    EXPECT_EQ(RunCurl(kLogin, {"--list-only", "-Q", "XCRC a.txt", server.Url()}).status, 21);
}

TEST(LoopbackPyFtpServer, ACannedFolderListsTheGivenBytesAndTheOthersListForReal)
{
    TempDir dir;
    const std::string dos = "12-01-20  10:30AM       <DIR>          Folder\r\n"
                            "12-01-20  10:31AM                 1234 \xE9t\xE9.txt\r\n";
    Py::Options options;
    options.syst = "Windows_NT";
    options.cannedLists = {{"/dos", dos}};
    const std::string root = dir.File("root");
    ::mkdir(root.c_str(), 0755);
    ::mkdir((root + "/dos").c_str(), 0755);
    ::mkdir((root + "/real").c_str(), 0755);
    TempDir::WriteFile(root + "/real/shown.txt", "x");
    Py server(dir.File("py"), root, options);

    const ProgramResult canned = RunCurl(kLogin, {server.Url("dos/")});
    const ProgramResult real = RunCurl(kLogin, {server.Url("real/")});
    const ProgramResult system = RunCurl(kLogin, {"-v", "--list-only", "-Q", "SYST", server.Url()});

    // curl turns a listing's CR LF into LF.
    ASSERT_EQ(canned.status, 0) << canned.output;
    EXPECT_EQ(canned.output, "12-01-20  10:30AM       <DIR>          Folder\n"
                             "12-01-20  10:31AM                 1234 \xE9t\xE9.txt\n");
    ASSERT_EQ(real.status, 0) << real.output;
    EXPECT_NE(real.output.find(" shown.txt\n"), std::string::npos) << real.output;
    EXPECT_EQ(ReplyWith(Replies(system.output), "215 "), "215 Windows_NT");
    EXPECT_EQ(RunCurl({Py::kUser, "wrong"}, {server.Url()}).status, 67);
}

} // namespace
