// The known-hosts file against OpenSSH's own tools: ssh-keygen makes the keys,
// prints their fingerprints, finds our entries and hashes the file.
#include "Net/protocols/KnownHosts.h"
#include "Net/protocols/SshHostKey.h"

#include "support/ProgramOutput.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <sstream>

namespace {

using orv::KnownHosts;

// The public key blob of a key file ssh-keygen wrote.
std::string BlobOf(const std::string& publicKeyFile)
{
    // A public key file is one line, "type base64 comment"; reading by words takes the first two
    // and leaves the comment. EXPECT is used since ASSERT needs a void function, so after a failed
    // decode the caller still goes on with whatever is in blob.
    std::istringstream line(TempDir::ReadFile(publicKeyFile));
    std::string type, base64, blob;
    line >> type >> base64;
    EXPECT_TRUE(orv::Base64Decode(base64, blob));
    return blob;
}

// The private key lands at the given name and the returned path is its ".pub" half, the one BlobOf
// reads. Each key in a folder needs its own name, as ssh-keygen asks before it overwrites a file.
std::string MakeKey(const TempDir& dir, const std::string& name, const std::string& type)
{
    const std::string path = dir.File(name);
    EXPECT_NE(ProgramOutput({"ssh-keygen", "-q", "-t", type, "-N", "", "-f", path}), "<failed>");
    return path + ".pub";
}

TEST(SshHostKeyTest, TypeAndFingerprintAreThoseSshKeygenShows)
{
    TempDir dir;
    for (const char* type : {"ed25519", "rsa", "ecdsa"}) {
        SCOPED_TRACE(type);
        const std::string pub = MakeKey(dir, type, type);
        // ssh-keygen -l prints the bits first and the fingerprint second, "SHA256:" included, so
        // our text must carry that prefix too.
        std::istringstream shown(ProgramOutput({"ssh-keygen", "-l", "-E", "sha256", "-f", pub}));
        std::string bits, fingerprint;
        shown >> bits >> fingerprint;
        const std::string blob = BlobOf(pub);
        EXPECT_EQ(orv::SshSha256Fingerprint(blob), fingerprint);
        std::istringstream line(TempDir::ReadFile(pub));
        std::string typeName;
        line >> typeName;
        EXPECT_EQ(orv::SshKeyType(blob), typeName);
    }
    // The length says 9 but only the 3 bytes "ssh" follow: a type cut short gives no type. The
    // count 7 is passed because the literal starts with zero bytes.
    EXPECT_EQ(orv::SshKeyType(std::string("\0\0\0\x09ssh", 7)), "");
}

TEST(SshHostKeyTest, Md5FingerprintFormsReduceToLibcurlsDigits)
{
    const std::string digits = "d41d8cd98f00b204e9800998ecf8427e";
    const struct
    {
        const char* typed;
        // Colons, capitals and an "MD5:" prefix all reduce to the same 32 lowercase digits; 31
        // digits, a "g" among them or a SHA256 fingerprint give an empty string.
        std::string expected;
    } cases[] = {
        {"d41d8cd98f00b204e9800998ecf8427e", digits},
        {"D4:1D:8C:D9:8F:00:B2:04:E9:80:09:98:EC:F8:42:7E", digits},
        {"MD5:d4:1d:8c:d9:8f:00:b2:04:e9:80:09:98:ec:f8:42:7e", digits},
        {"d41d8cd98f00b204e9800998ecf8427", ""},
        {"SHA256:47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU", ""},
        {"d41d8cd98f00b204e9800998ecf8427g", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(orv::Md5FingerprintDigits(c.typed), c.expected) << c.typed;
}

TEST(KnownHostsTest, AddedEntriesAreFoundBySshKeygenAndByCheck)
{
    TempDir dir;
    const std::string file = dir.File("known_hosts");
    const KnownHosts hosts(file);
    const std::string key = BlobOf(MakeKey(dir, "host", "ed25519"));
    const std::string other = BlobOf(MakeKey(dir, "other", "ed25519"));
    const std::string rsa = BlobOf(MakeKey(dir, "rsa", "rsa"));

    // No file exists yet: that is an unknown host, not an error, and the first Add creates the
    // file.
    EXPECT_EQ(hosts.Check("127.0.0.1", 2222, key).verdict, KnownHosts::Verdict::Unknown);
    ASSERT_TRUE(hosts.Add("127.0.0.1", 2222, key));
    ASSERT_TRUE(hosts.Add("example.test", 22, rsa));

    // An entry for a port other than 22 is kept as "[host]:port", one for port 22 under the bare
    // name.
    EXPECT_NE(ProgramOutput({"ssh-keygen", "-F", "[127.0.0.1]:2222", "-f", file}), "<failed>");
    EXPECT_NE(ProgramOutput({"ssh-keygen", "-F", "example.test", "-f", file}), "<failed>");
    struct stat info
    {
    };
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask drops the file type bits; what is left must be read and write for the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    const struct
    {
        const char* host;
        int port;
        // A reference: the keys are the locals above, which outlive the table.
        const std::string& key;
        KnownHosts::Verdict verdict;
    } cases[] = {
        {"127.0.0.1", 2222, key, KnownHosts::Verdict::Known},
        {"127.0.0.1", 2222, other, KnownHosts::Verdict::Changed},
        {"127.0.0.1", 2222, rsa, KnownHosts::Verdict::Unknown}, // no key of that type yet
        {"127.0.0.1", 22, key, KnownHosts::Verdict::Unknown},   // another port, another server
        {"EXAMPLE.test", 22, rsa, KnownHosts::Verdict::Known},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hosts.Check(c.host, c.port, c.key).verdict, c.verdict) << c.host << ":" << c.port;
    // The fingerprint reported with a changed key is that of the stored key, not of the one
    // offered.
    EXPECT_EQ(hosts.Check("127.0.0.1", 2222, other).storedFingerprint,
              orv::SshSha256Fingerprint(key));

    // What ssh-keygen -H leaves (hashed names) still answers the same.
    ASSERT_NE(ProgramOutput({"ssh-keygen", "-H", "-f", file}), "<failed>");
    // Proves the names really were hashed, so the checks below cannot match plain text.
    EXPECT_EQ(TempDir::ReadFile(file).find("127.0.0.1"), std::string::npos);
    EXPECT_EQ(hosts.Check("127.0.0.1", 2222, key).verdict, KnownHosts::Verdict::Known);
    EXPECT_EQ(hosts.Check("127.0.0.1", 2222, other).verdict, KnownHosts::Verdict::Changed);
}

TEST(KnownHostsTest, HandWrittenPatternsNegationsAndRevocationsAreHonoured)
{
    TempDir dir;
    const std::string file = dir.File("known_hosts");
    const std::string key = BlobOf(MakeKey(dir, "host", "ed25519"));
    const std::string line = " ssh-ed25519 " + orv::Base64Encode(key) + " comment\n";
    // One key serves both entries, so only the host decides the verdict. "bad.lan" fits "*.lan",
    // yet the "!" takes it out and it is unknown; the revocation holds for gone.test and leaves
    // good.lan known. The comment, the blank line and the garbage must not stop the reading.
    TempDir::WriteFile(file, "# a comment\n\n*.lan,!bad.lan" + line + "@revoked gone.test" + line +
                                 "garbage\n");
    const KnownHosts hosts(file);
    EXPECT_EQ(hosts.Check("good.lan", 22, key).verdict, KnownHosts::Verdict::Known);
    EXPECT_EQ(hosts.Check("bad.lan", 22, key).verdict, KnownHosts::Verdict::Unknown);
    EXPECT_EQ(hosts.Check("gone.test", 22, key).verdict, KnownHosts::Verdict::Revoked);
}

TEST(KnownHostsTest, NamesTheFileCannotHoldAreRefusedAndLeaveItAlone)
{
    TempDir dir;
    const std::string file = dir.File("known_hosts");
    const std::string key = BlobOf(MakeKey(dir, "host", "ed25519"));
    const KnownHosts hosts(file);
    // A space would end the host field, a line break the entry, a comma would make two names, and
    // "*" would match every host.
    for (const char* host : {"a b", "a\nb", "a,b", "*", ""}) {
        std::string error;
        EXPECT_FALSE(hosts.Add(host, 22, key, &error)) << host;
        EXPECT_FALSE(error.empty());
    }
    EXPECT_FALSE(TempDir::Exists(file));
}

// A server chooses its key's bytes, type name included: a type holding a line
// break must not add an entry for another host.
TEST(KnownHostsTest, AKeyWhoseTypeCouldWriteAnotherEntryIsRefused)
{
    TempDir dir;
    const std::string file = dir.File("known_hosts");
    const KnownHosts hosts(file);
    const std::string real = BlobOf(MakeKey(dir, "real", "ed25519"));
    // Written out as it stands, this type would end its own line after "x", add a full entry for
    // victim.test and hide the rest behind "#".
    const std::string injected = "x\nvictim.test ssh-ed25519 " + orv::Base64Encode(real) + "\n#";
    std::string blob;
    for (const std::string& type : {injected, std::string("two words"), std::string()}) {
        const std::uint32_t n = type.size();
        // The type goes in as SSH writes strings, a four-byte length with the high byte first:
        // "two words" gets 0, 0, 0, 9. The length is true, so it is the type's characters that
        // must cause the refusal.
        blob = std::string{char(n >> 24), char(n >> 16), char(n >> 8), char(n)} + type + "key";
        std::string error;
        EXPECT_FALSE(hosts.Add("127.0.0.1", 2222, blob, &error)) << type;
    }
    EXPECT_FALSE(TempDir::Exists(file));
    // Had the injected line reached the file, this key would be known for victim.test.
    EXPECT_EQ(hosts.Check("victim.test", 22, real).verdict, KnownHosts::Verdict::Unknown);
}

} // namespace
