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

namespace {

constexpr int kLineEnds[] = {LE_NONE, LE_CRLF, LE_CR, LE_LF};
constexpr unsigned char kEndFlags[] = {0, zdxLineFlags::kCRLF, zdxLineFlags::kCR,
                                       zdxLineFlags::kLF};

// The bytes of a stored line's end: text decoded in the Mac family holds every CR as
// CR LF, so its CR LF end is "\r\n\n" and its CR end "\r\n".
std::size_t EndLength(unsigned char flags, bool mac)
{
    switch (flags & zdxLineFlags::kLineEnd) {
    case zdxLineFlags::kCRLF:
        return mac ? 3 : 2;
    case zdxLineFlags::kCR:
        return mac ? 2 : 1;
    case zdxLineFlags::kLF:
        return 1;
    default:
        return 0;
    }
}

std::string Body(const StoredLine& line, bool mac)
{
    const std::size_t end = std::min(EndLength(line.flags, mac), line.text.size());
    return line.text.substr(0, line.text.size() - end);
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
    line.text = typed + line.text.substr(Body(line, mac).size());
    store.memory.SetEditedLine(0, edited + 1, 1, true,
                               CopyLineText(line.text.data(), line.text.size()), line.text.size());

    // A lone CR ends a line only in the Mac family; other encodings read it back as
    // text, as they read it the first time.
    if (kLineEnds[endChoice] == LE_CR && !mac)
        return 0;
    // A CR written just before an LF end reads back as one CR LF end: the file cannot
    // tell them apart. Such a CR is a CR line end before an empty LF line, or the
    // last character of a line whose end becomes LF (NUL characters after it count
    // for nothing: the decoder keeps its after-CR state over them).
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const unsigned char end = lines[i].flags & zdxLineFlags::kLineEnd;
        const unsigned char written = endChoice == 0 || end == 0 ? end : kEndFlags[endChoice];
        std::string body = Body(lines[i], mac);
        while (!body.empty() && body.back() == '\0')
            body.pop_back();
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
    Check(store.DecodeMemory(1, saved, encoding) == 0);
    const std::vector<StoredLine> again = store.MemoryLines(1);
    Check(again.size() == lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Check(Body(again[i], mac) == Body(lines[i], mac));
        const unsigned char end = lines[i].flags & zdxLineFlags::kLineEnd;
        Check(again[i].flags == (endChoice == 0 || end == 0 ? end : kEndFlags[endChoice]));
    }
    return 0;
}
