// The quote, digit and slash cleaners take typed paths and numbers. Input: a byte
// for a position and a count, a byte for the replacement, then the text. Every
// cleaner must stay inside its buffer and do what its name says.
#include "driver/FuzzInput.h"
#include "services/WideStringCleaners.h"

#include <algorithm>
#include <vector>

namespace {

void CheckQuotes(const std::wstring& text)
{
    // The cleaner edits in place, so it gets a writable copy; the size passed leaves out the
    // closing zero.
    std::vector<wchar_t> buffer(text.begin(), text.end());
    buffer.push_back(L'\0');
    const int size = static_cast<int>(buffer.size()) - 1;
    const bool changed = RemoveQuotesW(buffer.data(), size);
    // Also true for empty text. Text of nothing but quotes must report no change, and its buffer
    // is then not examined.
    const bool onlyQuotes =
        std::all_of(text.begin(), text.end(), [](wchar_t c) { return c == L'"'; });
    FUZZ_CHECK(changed == (size > 0 && !onlyQuotes));
    if (!changed)
        return;
    std::wstring expected = text;
    expected.erase(std::remove(expected.begin(), expected.end(), L'"'), expected.end());
    FUZZ_CHECK(std::equal(expected.begin(), expected.end(), buffer.begin()));
    // The freed tail must be zeroed up to the end: a"b" leaves a, b and three zeros.
    FUZZ_CHECK(
        std::all_of(buffer.begin() + expected.size(), buffer.end(), [](wchar_t c) { return !c; }));
}

void CheckDigits(const std::wstring& text, wchar_t replacement)
{
    std::vector<wchar_t> buffer(text.begin(), text.end());
    buffer.push_back(L'\0');
    wchar_t* start = buffer.data();
    const bool changed = ChangeAllNonDigit(start, replacement);
    FUZZ_CHECK(changed == (!text.empty() && text[0] != 0));
    // A replacement of zero ends this loop at the first replaced character.
    for (size_t i = 0; changed && buffer[i]; ++i)
        FUZZ_CHECK((buffer[i] >= L'0' && buffer[i] <= L'9') || buffer[i] == replacement);
}

void CheckSlashesRemoved(const wxString& text)
{
    wxString path = text;
    RemoveBothSlashes(path);
    const size_t removed = text.length() - path.length();
    FUZZ_CHECK(text.StartsWith(path) && removed <= 2);
    // With two removed a slash may remain, as when "a///" becomes "a/", so the ending is checked
    // only below two.
    if (removed < 2)
        FUZZ_CHECK(path.empty() || (path.Last() != '/' && path.Last() != '\\'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t range = input.Byte();
    const wchar_t replacement = static_cast<wchar_t>(input.Byte());
    const wxString text = TextOf(input.Rest());
    const std::wstring wide = text.ToStdWstring();

    CheckQuotes(wide);
    CheckDigits(wide, replacement);
    CheckSlashesRemoved(text);

    const std::wstring set = wide.substr(0, range % 4);
    const int found = ZDx_FindOneOf(wide.c_str(), set.c_str());
    // The upper bound admits the index of the closing zero, one past the last character.
    FUZZ_CHECK(found >= -1 && found < static_cast<int>(wide.size() + 1));
    wxString part = text;
    // Both run from -4 to 11, so negative and overlong ranges occur: byte 0x52 gives position 1
    // and count -2.
    const int position = (range >> 4) - 4;
    const int count = (range & 15) - 4;
    ZDx_DeleteStringPart(part, position, count);
    // Deletion is all or nothing: for "abc", position 1 and count 5, a result of "a" would fail,
    // since 1 + 5 is not 3.
    FUZZ_CHECK(part == text || part.length() + count == text.length());
    return 0;
}
