// A server's SSH host key as the wire gives it (the public key blob), and the
// forms people compare it by.
#pragma once

#include <string>

namespace orv {

// The key type the blob names ("ssh-ed25519", "ecdsa-sha2-nistp256", ...);
// empty for a blob too short to hold one.
std::string SshKeyType(const std::string& blob);

// "SHA256:" and the base64 digest without padding, as ssh and ssh-keygen show it.
std::string SshSha256Fingerprint(const std::string& blob);

// The blob's MD5 as the 32 lower-case digits Md5FingerprintDigits gives.
std::string SshMd5Digits(const std::string& blob);

// Standard base64 with padding, and back; Base64Decode answers false for text
// that is not base64.
std::string Base64Encode(const std::string& bytes);
bool Base64Decode(const std::string& text, std::string& bytes);

// An MD5 fingerprint as people write it ("MD5:", colons, spaces, either case)
// reduced to the 32 lower-case digits libcurl compares; empty when it is none.
std::string Md5FingerprintDigits(const std::string& text);

} // namespace orv
