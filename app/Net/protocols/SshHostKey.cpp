/*
 * Turns a host key blob into the texts it is compared by, with OpenSSL doing the digests and the
 * base64 work. The functions keep no state, and those that can reject their input answer with an
 * empty string or false.
 */
#include "Net/protocols/SshHostKey.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <cctype>

namespace orv {

std::string SshKeyType(const std::string& blob)
{
    if (blob.size() < 4)
        return std::string();
    // The cast keeps bytes above 127 from being sign-extended when they are widened and shifted.
    const auto byte = [&blob](std::size_t i) { return static_cast<unsigned char>(blob[i]); };
    const std::size_t length = (std::size_t(byte(0)) << 24) | (std::size_t(byte(1)) << 16) |
                               (std::size_t(byte(2)) << 8) | std::size_t(byte(3));
    // The blob opens with a big-endian length: 0, 0, 0, 11 is followed by the 11 characters of
    // "ssh-ed25519". Subtracting from the size, known to be at least 4, cannot wrap, whereas
    // adding to a huge length could.
    if (length > blob.size() - 4)
        return std::string();
    return blob.substr(4, length);
}

std::string SshSha256Fingerprint(const std::string& blob)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(blob.data()), blob.size(), digest);
    // 32 digest bytes encode to 44 characters ending in one "=", so 43 remain after the loop.
    std::string text = Base64Encode(std::string(reinterpret_cast<char*>(digest), sizeof digest));
    while (!text.empty() && text.back() == '=')
        text.pop_back();
    return "SHA256:" + text;
}

std::string SshMd5Digits(const std::string& blob)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(blob.data(), blob.size(), digest, &length, EVP_md5(), nullptr))
        return std::string();
    static const char hex[] = "0123456789abcdef";
    std::string digits;
    for (unsigned int i = 0; i < length; ++i) {
        digits += hex[digest[i] >> 4];
        digits += hex[digest[i] & 15];
    }
    return digits;
}

std::string Base64Encode(const std::string& bytes)
{
    // EVP_EncodeBlock also writes a closing NUL, hence the extra byte: 32 input bytes need 44 + 1,
    // and the resize drops the NUL.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(&text[0]),
                                       reinterpret_cast<const unsigned char*>(bytes.data()),
                                       static_cast<int>(bytes.size()));
    text.resize(length);
    return text;
}

bool Base64Decode(const std::string& text, std::string& bytes)
{
    if (text.empty() || text.size() % 4 != 0)
        return false;
    // Four characters decode to three bytes, so 44 characters give 33, and one "=" brings the
    // result down to 32.
    bytes.assign(3 * (text.size() / 4), '\0');
    const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(&bytes[0]),
                                       reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<int>(text.size()));
    if (length < 0)
        return false;
    // EVP_DecodeBlock counts the padding as decoded zero bytes.
    std::size_t padding = 0;
    for (std::size_t i = text.size(); i > 0 && text[i - 1] == '=' && padding < 2; --i)
        ++padding;
    bytes.resize(std::size_t(length) - padding);
    return true;
}

std::string Md5FingerprintDigits(const std::string& text)
{
    std::string digits;
    std::size_t start = 0;
    // The prefix is skipped first because its "M" is no hexadecimal digit and would reject the
    // whole text.
    if (text.size() >= 4 && (text.compare(0, 4, "MD5:") == 0 || text.compare(0, 4, "md5:") == 0))
        start = 4;
    for (std::size_t i = start; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isxdigit(c))
            digits += static_cast<char>(std::tolower(c));
        else if (c != ':' && c != ' ' && c != '-')
            return std::string();
    }
    // An MD5 digest is 16 bytes, so any count but 32 digits is no fingerprint.
    return digits.size() == 32 ? digits : std::string();
}

} // namespace orv
