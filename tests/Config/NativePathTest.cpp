// The reversible conversion of file-system names: any bytes come back unchanged, and
// two byte names never share a text.
#include "Config/NativePath.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

TEST(NativeBytes, AnyBytesRoundTrip)
{
    // The last name begins with a zero byte, so its length has to be given.
    const std::vector<std::string> names = {
        "plain",        "caf\xC3\xA9",      "caf\xE9",          "n\xFF",     "\xC0\x80",
        "\xED\xA0\x80", "\xF4\x8F\xB2\x80", "\xF4\x90\x80\x80", "trail\xC3", std::string("\0x", 2)};
    std::set<std::wstring> texts;
    for (const std::string& name : names) {
        const std::wstring text = FromNativeBytes(name);
        EXPECT_EQ(NativeBytes(text), name);
        texts.insert(text);
    }
    // A set drops equal texts, so equal sizes mean that no two names share one.
    EXPECT_EQ(texts.size(), names.size());
    EXPECT_TRUE(HoldsNativeByte(FromNativeBytes("caf\xE9")));
    // These bytes are well-formed UTF-8, but for a character of the escape range. They are escaped
    // as well, or the text could be taken for that of a single raw byte.
    EXPECT_TRUE(HoldsNativeByte(FromNativeBytes("\xF4\x8F\xB2\x80")));
    EXPECT_FALSE(HoldsNativeByte(FromNativeBytes("caf\xC3\xA9")));
    EXPECT_FALSE(HoldsNativeByte(wxString()));
    EXPECT_EQ(FromNativeBytes("caf\xC3\xA9"), L"caf\u00E9");
    EXPECT_EQ(FromNativeBytes("caf\xE9").back(), static_cast<wchar_t>(kNativeByteEscape + 0xE9));
    // The fixed seed gives the same names on each run, from 0 to 11 bytes long.
    std::mt19937 random(11);
    for (int i = 0; i < 2000; ++i) {
        std::string bytes(random() % 12, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(random());
        EXPECT_EQ(NativeBytes(FromNativeBytes(bytes)), bytes);
    }
}

} // namespace
