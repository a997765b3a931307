// The server's packets are outside input: the decoder takes well-formed replies
// apart and refuses every malformed one without reading past it; the wire ends on
// one rather than guess.
#include "Net/protocols/SftpPacket.h"
#include "Net/protocols/ScriptedSftpServer.h"
#include "Net/protocols/SftpPipeline.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using orv::SftpReply;

// Big-endian, as SFTP sends its integers: 5000 is 0x1388 and becomes the bytes 00 00 13 88. The
// braces build the string from four chars, so zero bytes stay in it as data.
std::string U32Bytes(std::uint32_t value)
{
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

// An SFTP string is its length and then its bytes, without a terminator: Str("h") is 00 00 00 01
// 68, and Str("") is four zero bytes.
std::string Str(const std::string& text)
{
    return U32Bytes(std::uint32_t(text.size())) + text;
}

// A packet whose length field counts the body given.
std::string Packet(std::uint8_t type, const std::string& body)
{
    // The length counts the type byte but not its own four bytes: a version packet with a body of
    // U32Bytes(3) starts with 00 00 00 05 and then 02.
    return U32Bytes(std::uint32_t(body.size() + 1)) + char(type) + body;
}

// One reply object serves all the decodes, so a field left over from an earlier packet can show up
// in a later check.
TEST(SftpPacket, WellFormedRepliesDecodeToTheirFields)
{
    SftpReply reply;
    std::string why;
    // The fields of a status in order: request id 7, code 2, the message, and an empty language
    // tag.
    const std::string status =
        Packet(101, U32Bytes(7) + U32Bytes(2) + Str("No such file") + Str(""));
    ASSERT_TRUE(orv::DecodeSftpReply(status.data(), status.size(), reply, why)) << why;
    EXPECT_EQ(reply.id, 7u);
    EXPECT_EQ(orv::SftpStatusText(reply), "No such file (SSH_FX_NO_SUCH_FILE)");

    // Servers of the oldest drafts end a status after its code.
    const std::string bare = Packet(101, U32Bytes(8) + U32Bytes(3));
    // The packet carries no message, so the text has to come from code 3. The "No such file"
    // decoded just before into the same reply must not survive.
    ASSERT_TRUE(orv::DecodeSftpReply(bare.data(), bare.size(), reply, why)) << why;
    EXPECT_EQ(orv::SftpStatusText(reply), "Permission denied (SSH_FX_PERMISSION_DENIED)");

    // The flags 0x0f announce size, owner, permissions and times, in that order. The size takes 64
    // bits, sent as a high word of 0 and a low word of 5000; then come user and group 0, the octal
    // mode of a folder, the access time 1 and the modification time.
    const std::string attrs = Packet(
        105, U32Bytes(9) + U32Bytes(0x0000000f) + U32Bytes(0) + U32Bytes(5000) + U32Bytes(0) +
                 U32Bytes(0) + U32Bytes(040755) + U32Bytes(1) + U32Bytes(1600000000));
    ASSERT_TRUE(orv::DecodeSftpReply(attrs.data(), attrs.size(), reply, why)) << why;
    EXPECT_EQ(reply.attributes.size, 5000u);
    EXPECT_TRUE(reply.attributes.IsFolder());
    EXPECT_EQ(reply.attributes.mtime, 1600000000u);

    // The explicit length 3 keeps the zero byte, where a plain literal would end after "a". The
    // decoded data is likewise compared by its size.
    const std::string data = Packet(103, U32Bytes(10) + Str(std::string("a\0b", 3)));
    ASSERT_TRUE(orv::DecodeSftpReply(data.data(), data.size(), reply, why)) << why;
    EXPECT_EQ(std::string(reply.data, reply.dataSize), std::string("a\0b", 3));

    // A version packet has no request id: the 3 is the protocol version, and name and value pairs
    // follow until the packet ends.
    const std::string version = Packet(2, U32Bytes(3) + Str("posix-rename@openssh.com") + Str("1"));
    ASSERT_TRUE(orv::DecodeSftpReply(version.data(), version.size(), reply, why)) << why;
    ASSERT_EQ(reply.extensions.size(), 1u);
    EXPECT_EQ(reply.extensions[0].first, "posix-rename@openssh.com");
}

// Framing judges the length field alone, so most cases are Whole to it and only the decoder can
// refuse them. The one cut short claims 40 bytes and brings 5: framing waits for more, while the
// decoder, given these bytes as all there is, refuses.
TEST(SftpPacket, MalformedPacketsAreRefused)
{
    const struct
    {
        const char* name;
        std::string bytes;
        orv::SftpFrame frame; // what framing says of them
    } cases[] = {
        {"length over the largest packet", U32Bytes(0x7fffffff) + char(103) + U32Bytes(1),
         orv::SftpFrame::Malformed},
        {"length zero", U32Bytes(0) + U32Bytes(1), orv::SftpFrame::Malformed},
        {"cut short of its length", U32Bytes(40) + char(101) + U32Bytes(1),
         orv::SftpFrame::NeedMore},
        {"handle running past its packet", Packet(102, U32Bytes(1) + U32Bytes(1000) + "abc"),
         orv::SftpFrame::Whole},
        {"data running past its packet", Packet(103, U32Bytes(1) + U32Bytes(0xffffffff)),
         orv::SftpFrame::Whole},
        {"status text running past its packet",
         Packet(101, U32Bytes(1) + U32Bytes(4) + U32Bytes(99) + "x"), orv::SftpFrame::Whole},
        {"attributes promising a size not there", Packet(105, U32Bytes(1) + U32Bytes(1)),
         orv::SftpFrame::Whole},
        {"extended attributes running past",
         Packet(105, U32Bytes(1) + U32Bytes(0x80000000) + U32Bytes(5) + Str("a")),
         orv::SftpFrame::Whole},
        {"bytes left over after a status",
         Packet(101, U32Bytes(1) + U32Bytes(0) + Str("") + Str("") + "junk"),
         orv::SftpFrame::Whole},
        {"a handle longer than any server's", Packet(102, U32Bytes(1) + Str(std::string(300, 'h'))),
         orv::SftpFrame::Whole},
        {"an empty handle", Packet(102, U32Bytes(1) + Str("")), orv::SftpFrame::Whole},
        {"an unknown type", Packet(77, U32Bytes(1)), orv::SftpFrame::Whole},
        {"no id", Packet(101, "ab"), orv::SftpFrame::Whole},
        {"a version cut short", Packet(2, "ab"), orv::SftpFrame::Whole},
        {"an extension without its value", Packet(2, U32Bytes(3) + Str("x")),
         orv::SftpFrame::Whole},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy of exactly its size, so a read past it is a sanitizer's fault.
        std::vector<char> bytes(c.bytes.begin(), c.bytes.end());
        std::size_t size = 0;
        EXPECT_EQ(orv::FrameSftpPacket(bytes.data(), bytes.size(), &size), c.frame);
        SftpReply reply;
        std::string why;
        EXPECT_FALSE(orv::DecodeSftpReply(bytes.data(), bytes.size(), reply, why));
        EXPECT_NE(why.find("malformed"), std::string::npos) << why;
    }
}

// Each script goes wrong in its own way once the greeting has passed. Put's first request has id
// 1, so the data reply matches by id and fails by its type, while the status for id 999 matches no
// request.
TEST(SftpPacket, AReplyThePipelineCannotPlaceEndsItAndFailsTheBatch)
{
    const std::string greeting = Packet(2, U32Bytes(3));
    const struct
    {
        const char* name;
        std::string replies;
        // Part of the expected message, so a case cannot pass by failing for another case's
        // reason.
        const char* failure;
    } cases[] = {
        {"reply to a request never made",
         Packet(101, U32Bytes(999) + U32Bytes(0) + Str("") + Str("")), "never made"},
        {"oversized length", U32Bytes(0x01000000) + std::string(16, 'x'), "malformed"},
        {"data where a handle is due", Packet(103, U32Bytes(1) + Str("x")), "type 103"},
        {"stream ending inside a packet", U32Bytes(40) + char(102), "stream ended"},
        {"second greeting", greeting, "twice"},
    };
    TempDir dir;
    // The source file has to exist, or the upload could fail locally before the scripted reply
    // mattered.
    TempDir::WriteFile(dir.File("a"), "a\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedSftpServer channel(c.replies);
        // A new pipeline for each case, since the one before is no longer usable. The channel is
        // declared first and so outlives the pipeline built on it.
        orv::SftpPipeline pipeline(channel);
        std::string failure;
        // Start has to succeed here, so that the failure checked below belongs to the batch and
        // not to the greeting.
        ASSERT_TRUE(pipeline.Start(failure)) << failure;
        const auto outcomes = pipeline.Put({{dir.File("a"), "/a", ""}}, {}, {});
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_FALSE(outcomes[0].done);
        EXPECT_NE(outcomes[0].failure.find(c.failure), std::string::npos) << outcomes[0].failure;
        EXPECT_FALSE(pipeline.Usable());
    }
}

// The greeting is a well-formed packet, so it is the version number 2 that gets it refused, not
// its decoding.
TEST(SftpPacket, AServerOfAnotherVersionIsRefusedAtTheGreeting)
{
    ScriptedSftpServer channel("", Packet(2, U32Bytes(2)));
    orv::SftpPipeline pipeline(channel);
    std::string failure;
    EXPECT_FALSE(pipeline.Start(failure));
    EXPECT_NE(failure.find("version 2"), std::string::npos) << failure;
    EXPECT_FALSE(pipeline.Usable());
}

// The file took its place once its bytes were whole; a wire lost before the close's
// answer does not make that a failure.
TEST(SftpPacket, ADownloadAlreadyInPlaceStaysDoneWhenTheWireFailsBeforeItsClose)
{
    const std::string handle = Packet(102, U32Bytes(1) + Str("h"));
    // Flag 1 announces only a size, 3 in 64 bits. The three bytes "abc" in the next reply meet it
    // exactly, so the file is whole before the wire breaks.
    const std::string size3 = Packet(105, U32Bytes(2) + U32Bytes(1) + U32Bytes(0) + U32Bytes(3));
    const std::string data = Packet(103, U32Bytes(3) + Str("abc"));
    TempDir dir;
    // The old content differs from the new and is one byte longer, so both a file left alone and
    // one overwritten without being cut would show.
    TempDir::WriteFile(dir.File("down"), "old\n");
    // The impossible length stands where the answer to the close would come.
    ScriptedSftpServer channel(handle + size3 + data + U32Bytes(0x7fffffff));
    orv::SftpPipeline pipeline(channel);
    std::string failure;
    ASSERT_TRUE(pipeline.Start(failure)) << failure;
    const auto outcomes = pipeline.Get({{"/down", dir.File("down")}}, {}, {});
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].done) << outcomes[0].failure;
    EXPECT_EQ(TempDir::ReadFile(dir.File("down")), "abc");
    // The two results are separate: the file counts as done, yet the pipeline takes no further
    // batch.
    EXPECT_FALSE(pipeline.Usable());
}

} // namespace
