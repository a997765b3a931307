// An edited line saved with the file and read again: a file decoded in one of the
// encodings 0 to 7, one line replaced by fuzzed text, saved in the same encoding with
// its line ends kept or rewritten, decodes to the lines that were written.
//
// Input: a byte of switches (bits 0-2 the encoding, bits 3-4 the line end: kept,
// CR LF, CR, LF), the edited line's number, the new text up to a zero byte, then the
// file.
#include "driver/FuzzInput.h"
#include "driver/MemoryTempFolder.h"
#include "encoding/TextEncodings.h"
#include "encoding/Utf8Routines.h"
#include "textmodel/LargeStoreFixture.h"

#include <cstring>

namespace {

constexpr int kLineEnds[] = {LE_NONE, LE_CRLF, LE_CR, LE_LF};
constexpr unsigned char kEndFlags[] = {0, zdxLineFlags::kCRLF, zdxLineFlags::kCR,
                                       zdxLineFlags::kLF};

// A stored line without its end. Text decoded in the Mac family holds every CR as
// CR LF, so its CR LF end is "\r\n\n" and its CR end "\r\n". A UTF-16 CR LF end
// may hold characters between its CR and LF (the decoder reads past some units):
// then only the LF is the end's.
std::string Body(const StoredLine& line, bool mac)
{
    std::string text = line.text;
    const auto cut = [&text](const char* tail) {
        const std::size_t n = std::strlen(tail);
        if (text.size() >= n && text.compare(text.size() - n, n, tail) == 0)
            text.resize(text.size() - n);
    };
    if (line.flags & zdxLineFlags::kLF)
        cut("\n");
    if (line.flags & zdxLineFlags::kCR)
        cut(mac ? "\r\n" : "\r");
    return text;
}

// The typed text as an editor hands it over: UTF-8 characters that neither end a line
// in some encoding (CR, LF, NEL, the separators) nor read as a byte-order mark; empty
// when the bytes are not UTF-8.
std::string TypedText(const std::string& bytes)
{
    std::wstring wide;
    if (!UTF8toUNICODE(bytes.data(), bytes.size(), wide))
        return std::string();
    std::string typed;
    for (wchar_t c : wide) {
        if (c == L'\r' || c == L'\n' || c == 0x85 || c == 0x2028 || c == 0x2029 || c == 0xFEFF ||
            c == 0)
            continue;
        unsigned char encoded[4];
        typed.append(reinterpret_cast<const char*>(encoded),
                     static_cast<std::size_t>(EncodeUTF8Symbol(static_cast<char32_t>(c), encoded)));
    }
    return typed;
}

// The body without the characters the UTF-16 decoder reads past while it waits for
// the LF of a CR LF: units whose low byte is 0, TAB, LF or CR, unless they are TAB
// itself (a character of more than one unit counts by its first unit). Other
// encodings read past nothing.
std::string BodyBeforeHeldCR(const std::string& body, unsigned encoding)
{
    if (encoding != ENC_UNICODE && encoding != ENC_UNICODE_MAC)
        return body;
    std::wstring wide;
    if (!UTF8toUNICODE(body.data(), body.size(), wide))
        return body;
    const auto keepsAfterCR = [](char32_t c) {
        const char32_t unit = c <= 0xFFFF ? c : 0xD800 + ((c - 0x10000) >> 10);
        const unsigned low = unit & 0xFF;
        return unit != '\t' && (low == 0 || low == '\t' || low == '\n' || low == '\r');
    };
    while (!wide.empty() && wide.back() != L'\r' &&
           keepsAfterCR(static_cast<char32_t>(wide.back())))
        wide.pop_back();
    std::string kept;
    for (wchar_t c : wide) {
        unsigned char encoded[4];
        kept.append(reinterpret_cast<const char*>(encoded),
                    static_cast<std::size_t>(EncodeUTF8Symbol(static_cast<char32_t>(c), encoded)));
    }
    return kept;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    UseMemoryTempFolder();
    FuzzInput input(data, size);
    const std::uint8_t switches = input.Byte();
    const unsigned encoding = switches & 7;
    const int endChoice = (switches >> 3) & 3;
    const std::uint8_t chosenLine = input.Byte();
    const std::string typed = TypedText(input.Field('\0'));
    const std::string bytes = input.Rest();

    LargeStoreFixture store;
    if (store.DecodeMemory(0, bytes, encoding) != 0)
        return 0;
    store.memory.UpdateRealLineCount(0);
    store.memory.RebuildLineIndex(0);
    std::vector<StoredLine> lines = store.MemoryLines(0);
    if (lines.empty())
        return 0;
    const unsigned edited = chosenLine % lines.size();
    StoredLine& line = lines[edited];
    const bool mac = IsMacFamily(encoding);
    const std::string body = Body(line, mac);
    // A CR LF end with characters between its CR and LF keeps only the LF: the CR
    // went with the text that was replaced.
    if ((line.flags & zdxLineFlags::kLineEnd) == zdxLineFlags::kCRLF &&
        line.text.size() - body.size() == 1)
        line.flags =
            static_cast<unsigned char>((line.flags & ~zdxLineFlags::kLineEnd) | zdxLineFlags::kLF);
    line.text = typed + line.text.substr(body.size());
    store.memory.SetEditedLine(0, edited + 1, 1, true,
                               CopyLineText(line.text.data(), line.text.size()), line.text.size());

    // A lone CR ends a line only in the Mac family; other encodings read it back as
    // text, as they read it the first time.
    if (kLineEnds[endChoice] == LE_CR && !mac)
        return 0;
    // A CR written just before an LF end reads back as one CR LF end: the file cannot
    // tell them apart. Such a CR is a CR line end before an empty LF line, or the
    // last character of a line whose end becomes LF, not counting the UTF-16 units
    // the decoder reads past while it holds the CR (NUL, and units whose low byte is
    // 0, TAB, LF or CR, such as U+6A00).
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const unsigned char end = lines[i].flags & zdxLineFlags::kLineEnd;
        const unsigned char written = endChoice == 0 || end == 0 ? end : kEndFlags[endChoice];
        const std::string body = BodyBeforeHeldCR(Body(lines[i], mac), encoding);
        if (written == zdxLineFlags::kLF && !body.empty() && body.back() == '\r')
            return 0;
        if (endChoice == 0 && end == zdxLineFlags::kCR && i + 1 < lines.size() &&
            (lines[i + 1].flags & zdxLineFlags::kLineEnd) == zdxLineFlags::kLF &&
            Body(lines[i + 1], mac).empty())
            return 0;
    }
    const std::string saved = store.SaveMemory(0, static_cast<int>(encoding), kLineEnds[endChoice]);
    if (saved == "<failed>")
        return 0;
    FUZZ_CHECK(store.DecodeMemory(1, saved, encoding) == 0);
    const std::vector<StoredLine> again = store.MemoryLines(1);
    FUZZ_CHECK(again.size() == lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        FUZZ_CHECK(Body(again[i], mac) == Body(lines[i], mac));
        const unsigned char end = lines[i].flags & zdxLineFlags::kLineEnd;
        FUZZ_CHECK(again[i].flags == (endChoice == 0 || end == 0 ? end : kEndFlags[endChoice]));
    }
    return 0;
}
