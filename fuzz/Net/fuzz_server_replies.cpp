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
    // (The property macro shares the method's name.)
    const orv::KnownHosts::Answer answer = (hosts.Check)("127.0.0.1", 2222, blob);
    Check(answer.verdict != orv::KnownHosts::Verdict::Changed || !answer.storedFingerprint.empty());
    if (hosts.Add("127.0.0.1", 2222, blob))
        Check((hosts.Check)("127.0.0.1", 2222, blob).verdict != orv::KnownHosts::Verdict::Unknown);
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
        Check(orv::ReplyValue(text).length() <= text.length());
        break;
    case 1: {
        std::int64_t value = -1;
        Check(!orv::ParseSizeValue(text, value) || value >= 0);
        break;
    }
    case 2: {
        wxDateTime date(1, wxDateTime::Jan, 2000);
        const wxDateTime before = date;
        if (orv::ParseMdtmValue(text, date))
            Check(date.IsValid());
        else
            Check(date == before);
        break;
    }
    case 3: {
        const std::string type = orv::SshKeyType(bytes);
        Check(type.size() + 4 <= bytes.size() || type.empty());
        std::string back;
        Check(orv::Base64Decode(orv::Base64Encode(bytes), back) == !bytes.empty());
        Check(bytes.empty() || back == bytes);
        const std::string digits = orv::Md5FingerprintDigits(bytes);
        Check(digits.empty() || digits.size() == 32);
        break;
    }
    case 4: {
        const wxString masked = orv::MaskedLogText(text);
        Check(!masked.Contains("PASS") || masked.StartsWith("PASS XXXXXXXX"));
        if (text.Upper().StartsWith("ACCT ") && !text.Contains("PASS"))
            Check(masked.Upper().StartsWith("ACCT XXXXXXXX"));
        break;
    }
    default:
        CheckKnownHosts(bytes, bytes.substr(0, bytes.size() / 2));
        break;
    }
    return 0;
}
