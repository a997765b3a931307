/*
 * Checks a server's key against a known_hosts file and appends new keys to it. Check reads the
 * file afresh on each call, parses it into entries, keeps those whose host field matches the name
 * from EntryName, and compares their keys with the one offered. Add writes its line under the same
 * name, so that a later Check finds it. No file content is kept between calls; additions share one
 * lock for the whole process.
 */
#include "Net/protocols/KnownHosts.h"

#include "Net/protocols/HostPattern.h"
#include "Net/protocols/SshHostKey.h"
#include "platform/AtomicFile.h"
#include "platform/WholeFile.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <mutex>
#include <sstream>
#include <vector>

namespace orv {
namespace {

struct Entry
{
    std::string marker; // "@revoked", "@cert-authority" or empty
    std::string hosts;
    std::string keyType;
    std::string blob;
};

// Splits at any run of white space, so no field is ever empty and callers may read a field's first
// character.
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::istringstream in(line);
    std::string field;
    while (in >> field)
        fields.push_back(field);
    return fields;
}

// Gives false for blank lines, comments, lines with too few fields and keys that do not decode.
// The entry may be partly filled by then, so the caller needs a new one per line.
bool ParseEntry(const std::string& line, Entry& entry)
{
    std::vector<std::string> fields = Fields(line);
    if (fields.empty() || fields[0][0] == '#')
        return false;
    // A marker moves the host, type and key fields one place along; what follows the key is
    // ignored.
    std::size_t at = 0;
    if (fields[0][0] == '@')
        entry.marker = fields[at++];
    if (fields.size() < at + 3)
        return false;
    entry.hosts = fields[at];
    entry.keyType = fields[at + 1];
    return Base64Decode(fields[at + 2], entry.blob);
}

// "|1|salt|hash": the hash is HMAC-SHA1 of the entry name keyed by the salt.
bool HashedMatch(const std::string& pattern, const std::string& name)
{
    // The search starts at 3, just past "|1|", and finds the bar between salt and hash.
    const std::size_t bar = pattern.find('|', 3);
    std::string salt, hash;
    if (bar == std::string::npos || !Base64Decode(pattern.substr(3, bar - 3), salt) ||
        !Base64Decode(pattern.substr(bar + 1), hash))
        return false;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha1(), salt.data(), static_cast<int>(salt.size()),
         reinterpret_cast<const unsigned char*>(name.data()), name.size(), digest, &length);
    return hash == std::string(reinterpret_cast<char*>(digest), length);
}

// OpenSSH's rule: some pattern matches and no negated one does.
bool HostsMatch(const std::string& hosts, const std::string& name)
{
    // A hashed field is taken as a single name and is not split at commas.
    if (hosts.compare(0, 3, "|1|") == 0)
        return HashedMatch(hosts, name);
    bool matched = false;
    std::istringstream in(hosts);
    std::string pattern;
    while (std::getline(in, pattern, ',')) {
        const bool negated = !pattern.empty() && pattern[0] == '!';
        const std::string glob = negated ? pattern.substr(1) : pattern;
        if (!HostPatternMatches(glob, name))
            continue;
        // A negated match decides at once, wherever it stands: "*.example,!bad.example" does not
        // match bad.example, though the first pattern did.
        if (negated)
            return false;
        matched = true;
    }
    return matched;
}

std::vector<Entry> ReadEntries(const std::string& path)
{
    std::vector<Entry> entries;
    std::string bytes;
    // Any result but Read gives no entries, and Check then answers Unknown.
    if (zdPlatform::ReadWholeFile(path, bytes) != zdPlatform::WholeFileRead::Read)
        return entries;
    std::istringstream in(bytes);
    std::string line;
    while (std::getline(in, line)) {
        Entry entry;
        if (ParseEntry(line, entry))
            entries.push_back(entry);
    }
    return entries;
}

// One mutex for all KnownHosts objects, since several may work on the same path.
std::mutex& AddMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

std::string KnownHosts::EntryName(const std::string& host, int port)
{
    if (port <= 0 || port == 22)
        return host;
    return "[" + host + "]:" + std::to_string(port);
}

// A revoked entry with this very key outranks everything, which is why the loop runs on after a
// Known: the @revoked line may come later in the file.
KnownHosts::Answer KnownHosts::Check(const std::string& host, int port,
                                     const std::string& keyBlob) const
{
    const std::string name = EntryName(host, port);
    const std::string type = SshKeyType(keyBlob);
    Answer answer;
    for (const Entry& entry : ReadEntries(path_)) {
        if (entry.marker == "@cert-authority" || !HostsMatch(entry.hosts, name))
            continue;
        if (entry.marker == "@revoked") {
            if (entry.blob == keyBlob)
                return Answer{Verdict::Revoked, std::string()};
            continue;
        }
        // The type is taken from the key itself, not from the entry's text field. A key of another
        // type says nothing about this one, so a host recorded only with other types stays
        // Unknown.
        if (SshKeyType(entry.blob) != type)
            continue;
        if (entry.blob == keyBlob)
            answer.verdict = Verdict::Known;
        else if (answer.verdict != Verdict::Known) {
            // With several differing keys, the fingerprint of the last one read is reported.
            answer.verdict = Verdict::Changed;
            answer.storedFingerprint = SshSha256Fingerprint(entry.blob);
        }
    }
    // A key on record wins over an older one of the same type left beside it.
    if (answer.verdict == Verdict::Known)
        answer.storedFingerprint.clear();
    return answer;
}

// Appends without looking for an earlier entry of the host. An older key of the same type stays in
// the file, and Check still answers Known for the new one.
bool KnownHosts::Add(const std::string& host, int port, const std::string& keyBlob,
                     std::string* error) const
{
    // A name the file's syntax cannot hold would corrupt the line or match others.
    bool recordable = !host.empty();
    // The cast lets bytes above 127 through where char is signed; blanks and control characters
    // are refused.
    for (const char c : host)
        recordable = recordable && static_cast<unsigned char>(c) > ' ' && c != ',' && c != '#' &&
                     c != '*' && c != '?' && c != '!' && c != '|';
    if (!recordable) {
        if (error)
            *error = "the host name cannot be recorded";
        return false;
    }
    // The type comes from the server: with a blank or a line break in it, it
    // would write an entry of its own choosing.
    const std::string type = SshKeyType(keyBlob);
    bool plainType = !type.empty();
    for (const char c : type)
        plainType = plainType && c > ' ' && c < 127;
    if (!plainType) {
        if (error)
            *error = "the key's type cannot be recorded";
        return false;
    }
    // Held from the read to the commit. Otherwise two additions could start from the same content,
    // and the later replacement would drop the earlier one's line.
    std::lock_guard<std::mutex> lock(AddMutex());
    std::string bytes;
    const zdPlatform::WholeFileRead read = zdPlatform::ReadWholeFile(path_, bytes, error);
    // Stopping here keeps a file whose content could not be read from being replaced by the new
    // line alone.
    if (read == zdPlatform::WholeFileRead::Unreadable)
        return false;
    // Without this, the new entry would join an unfinished last line and spoil both.
    if (!bytes.empty() && bytes.back() != '\n')
        bytes += '\n';
    bytes += EntryName(host, port) + " " + type + " " + Base64Encode(keyBlob) + "\n";

    zdPlatform::ReplacementFile file(path_);
    // Each step runs only if the one before succeeded.
    return file.Create(error) && file.Write(bytes.data(), bytes.size(), error) &&
           file.Commit(0600, error);
}

} // namespace orv
