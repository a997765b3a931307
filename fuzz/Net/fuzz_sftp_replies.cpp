// An SFTP server's stream is outside input: each packet the decoder takes keeps its
// fields inside the packet, and an upload, a download and a folder's listing fed the
// stream as their server's answers end with an outcome, whatever the bytes.
#include "Net/protocols/ScriptedSftpServer.h"
#include "Net/protocols/SftpPacket.h"
#include "Net/protocols/SftpPipeline.h"
#include "driver/FuzzInput.h"
#include "support/TempDir.h"

namespace {

void CheckPackets(const std::string& bytes)
{
    std::size_t at = 0, size = 0;
    while (orv::FrameSftpPacket(bytes.data() + at, bytes.size() - at, &size) ==
           orv::SftpFrame::Whole) {
        orv::SftpReply reply;
        std::string why;
        const char* packet = bytes.data() + at;
        if (orv::DecodeSftpReply(packet, size, reply, why)) {
            FUZZ_CHECK(reply.handle.size() <= orv::kSftpMaxHandle);
            FUZZ_CHECK(reply.dataSize == 0 ||
                       (reply.data >= packet && reply.data + reply.dataSize <= packet + size));
        } else {
            FUZZ_CHECK(!why.empty());
        }
        at += size;
    }
}

const TempDir& Folder()
{
    static const TempDir folder;
    static const bool made = (TempDir::WriteFile(folder.File("up"), "up\n"), true);
    (void)made;
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CheckPackets(bytes);
    const TempDir& folder = Folder();
    {
        ScriptedSftpServer server(bytes);
        orv::SftpPipeline pipeline(server);
        std::string failure;
        FUZZ_CHECK(pipeline.Start(failure));
        const auto outcomes = pipeline.Put({{folder.File("up"), "/up", "/.up.part"}}, {}, {});
        FUZZ_CHECK(outcomes.size() == 1 && (outcomes[0].done || !outcomes[0].failure.empty()));
    }
    {
        ScriptedSftpServer server(bytes);
        orv::SftpPipeline pipeline(server);
        std::string failure;
        FUZZ_CHECK(pipeline.Start(failure));
        const auto outcomes = pipeline.Get({{"/down", folder.File("down")}}, {}, {});
        FUZZ_CHECK(outcomes.size() == 1 && (outcomes[0].done || !outcomes[0].failure.empty()));
        // Only a whole download takes the local name.
        FUZZ_CHECK(outcomes[0].done == TempDir::Exists(folder.File("down")));
        std::remove(folder.File("down").c_str());
    }
    {
        ScriptedSftpServer server(bytes);
        orv::SftpPipeline pipeline(server);
        std::string failure;
        FUZZ_CHECK(pipeline.Start(failure));
        std::vector<orv::SftpNameEntry> entries;
        FUZZ_CHECK(pipeline.List("/dir", entries, failure, {}) || !failure.empty());
    }
    return 0;
}
