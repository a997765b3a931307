// What a server sends is outside input: its reply lines, the values of SIZE and
// MDTM, its SSH host key, and the known-hosts file a person may have edited.
// Input: a selector byte, then the text. Each reader keeps its promises on any
// bytes: values are whole or refused, masked log text never carries a secret.
#include "Net/protocols/FtpReplyValues.h"
#include "Net/protocols/KnownHosts.h"
#include "Net/protocols/ProtocolLog.h"
#include "Net/protocols/ReplyCapture.h"
#include "Net/protocols/SshHostKey.h"
#include "driver/FuzzInput.h"
#include "support/TempDir.h"

namespace {

void CheckKnownHosts(const std::string& file, const std::string& blob)
{
    static TempDir dir;
    const std::string path = dir.File("known_hosts");
    TempDir::WriteFile(path, file);
    const orv::KnownHosts hosts(path);
    const orv::KnownHosts::Answer answer = hosts.Check("127.0.0.1", 2222, blob);
    FUZZ_CHECK(answer.verdict != orv::KnownHosts::Verdict::Changed ||
               !answer.storedFingerprint.empty());
    if (hosts.Add("127.0.0.1", 2222, blob))
        FUZZ_CHECK(hosts.Check("127.0.0.1", 2222, blob).verdict !=
                   orv::KnownHosts::Verdict::Unknown);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t selector = input.Byte();
    const std::string bytes = input.Rest();
    const wxString text = TextOf(bytes);
    switch (selector % 6) {
    case 0:
        FUZZ_CHECK(orv::ReplyValue(text).length() <= text.length());
        break;
    case 1: {
        std::int64_t value = -1;
        FUZZ_CHECK(!orv::ParseSizeValue(text, value) || value >= 0);
        break;
    }
    case 2: {
        wxDateTime date(1, wxDateTime::Jan, 2000);
        const wxDateTime before = date;
        if (orv::ParseMdtmValue(text, date))
            FUZZ_CHECK(date.IsValid());
        else
            FUZZ_CHECK(date == before);
        break;
    }
    case 3: {
        const std::string type = orv::SshKeyType(bytes);
        FUZZ_CHECK(type.size() + 4 <= bytes.size() || type.empty());
        std::string back;
        FUZZ_CHECK(orv::Base64Decode(orv::Base64Encode(bytes), back) == !bytes.empty());
        FUZZ_CHECK(bytes.empty() || back == bytes);
        const std::string digits = orv::Md5FingerprintDigits(bytes);
        FUZZ_CHECK(digits.empty() || digits.size() == 32);
        break;
    }
    case 4: {
        const wxString masked = orv::MaskedLogText(text);
        FUZZ_CHECK(!masked.Contains("PASS") || masked.StartsWith("PASS XXXXXXXX"));
        if (text.Upper().StartsWith("ACCT ") && !text.Contains("PASS"))
            FUZZ_CHECK(masked.Upper().StartsWith("ACCT XXXXXXXX"));
        break;
    }
    default:
        CheckKnownHosts(bytes, bytes.substr(0, bytes.size() / 2));
        break;
    }
    return 0;
}
