// The string the highlight tables compare for a changed pair of lines, under any
// ignore options: a fill over two fuzzed lines gives character positions inside the
// decoded lines, and the compared string of a line is its decoded text with ASCII
// case folded and the ignored characters left out, in the same order: blanks
// anywhere, and of the line ends only the line's own (a CR or LF before it is one of
// the line's characters).
//
// Input: an options byte (bit 0 ignore case, 1 white space, 2 line ends, 3 wide
// mode, 4-7 the first ignored columns), then the two lines separated by a zero byte.
#include "driver/FuzzInput.h"
#include "encoding/Utf8Routines.h"
#include "services/ChangeRecord.h"
#include "services/zdxResult.h"
#include "textaccess/CHighlightTables.h"
#include "textaccess/HighlightStoreViewFake.h"
#include "textmodel/LineTableItem.h"
#include "textmodel/TextHostFake.h"

#include <memory>

namespace {

struct Options
{
    bool ignoreCase, whiteSpace, lineEnds, wide;
};

// The line as the tables decode it: its characters, or none when it does not decode.
bool Decoded(const std::string& text, bool wide, std::wstring& out)
{
    out.clear();
    if (wide)
        return UTF8toUNICODE(text.data(), text.size(), out);
    std::string ansi;
    if (!UTF8toANSI(text.data(), text.size(), ansi))
        return false;
    for (char c : ansi)
        out.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
    return true;
}

std::string Folded(std::string text, bool ignoreCase)
{
    if (ignoreCase)
        for (char& c : text)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool Hidden(wchar_t c, bool inLineEnd, const Options& o)
{
    return (o.whiteSpace && (c == L'\t' || c == L' ')) || (o.lineEnds && inLineEnd);
}

// The compared string of one line after a fill (the fill's filters stay; the column
// rule does not).
void CheckComparedString(const CHighlightTables& tables, const LineTableItem* item,
                         const Options& o)
{
    const std::string text(item->text, item->length);
    stHLLineBuffers buffers;
    const int made = tables.GetStingForLCS(o.wide ? 1 : 0, item, buffers);
    std::wstring decoded;
    const bool decodes = Decoded(Folded(text, o.ignoreCase), o.wide, decoded);
    FUZZ_CHECK(made == (decodes && !text.empty() ? 1 : 0));
    if (!made)
        return;
    const std::size_t lineEnd = LineEndFromTail(decoded.data(), decoded.size());
    std::wstring expected;
    for (std::size_t k = 0; k < decoded.size(); ++k)
        if (!Hidden(decoded[k], k >= lineEnd, o))
            expected.push_back(decoded[k]);
    FUZZ_CHECK(buffers.length == static_cast<int>(expected.size()));
    if (o.wide) {
        FUZZ_CHECK(buffers.wide == expected);
        // The 2-byte units spell the same characters, pairs for those above U+FFFF.
        std::size_t unit = 0;
        for (wchar_t c : expected) {
            const auto value = static_cast<std::uint32_t>(c);
            FUZZ_CHECK(unit < buffers.units.size());
            if (value > 0xFFFF) {
                FUZZ_CHECK(unit + 1 < buffers.units.size());
                const std::uint32_t joined = 0x10000 + ((buffers.units[unit] - 0xD800u) << 10) +
                                             (buffers.units[unit + 1] - 0xDC00u);
                FUZZ_CHECK(joined == value);
                unit += 2;
            } else {
                FUZZ_CHECK(buffers.units[unit] == value);
                ++unit;
            }
        }
        FUZZ_CHECK(unit == buffers.units.size());
    } else {
        FUZZ_CHECK(buffers.bytes.size() == expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            FUZZ_CHECK(static_cast<unsigned char>(buffers.bytes[i]) == expected[i]);
    }
}

// The side a block marks lies inside its decoded line (positions from 1): both for
// a change, the second for an insertion, the first for a deletion. The other side
// of an insertion or deletion is empty, at the marked side's position.
void CheckSide(char kind, std::int64_t first, std::int64_t last, std::int64_t chars, bool marks)
{
    if (!marks) {
        FUZZ_CHECK(last == first - 1);
        return;
    }
    FUZZ_CHECK(first >= 1 && first <= chars + 1);
    FUZZ_CHECK(last >= first - 1 && last <= chars);
    FUZZ_CHECK(kind != 'c' || last >= first);
}

void CheckBlocks(CHighlightTables& tables, std::int64_t charsA, std::int64_t charsB)
{
    CHighlightResult cursor;
    if (!tables.GetResultForLines(0, &cursor, 2, nullptr, 1))
        return;
    cursor.Reset();
    change_info block;
    for (cursor.GetNextResult(block); block.m_kind; cursor.GetNextResult(block)) {
        FUZZ_CHECK(block.m_kind == 'a' || block.m_kind == 'c' || block.m_kind == 'd');
        CheckSide(block.m_kind, block.m_first0, block.m_last0, charsA, block.m_kind != 'a');
        CheckSide(block.m_kind, block.m_first1, block.m_last1, charsB, block.m_kind != 'd');
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t flags = input.Byte();
    const Options o{(flags & 1) != 0, (flags & 2) != 0, (flags & 4) != 0, (flags & 8) != 0};
    const std::string a = input.Field('\0') + "\n";
    const std::string b = input.Rest() + "\n";

    FakeTextHost host;
    CText3ModeResultWrapper store(&host, 0);
    zdxResult list(nullptr);
    host.rows.pair1 = &list;
    HighlightStoreViewFake view;
    view.store = &store;
    view.diff.options.m_ignoreCase = o.ignoreCase;
    view.diff.options.m_ignoreWhiteSpace = o.whiteSpace;
    view.diff.options.m_ignoreTabs = o.whiteSpace;
    view.diff.options.m_ignoreLineTerminators = o.lineEnds;
    view.diff.encoding[1] = view.diff.encoding[2] = o.wide ? 2 : 0;
    for (int column = 0; column < 4; ++column)
        if (flags & (0x10 << column))
            view.diff.ignoredColumns.insert(column);
    const std::string texts[2][3] = {{"same\n", a, "end\n"}, {"same\n", b, "end\n"}};
    for (int slot = 0; slot < 2; ++slot) {
        LineTableItem* tail = nullptr;
        for (const std::string& text : texts[slot])
            store.AddItemToLineTable(slot, HighlightLine(text), tail);
        store.UpdateRealLineCount(slot);
        store.RebuildLineIndex(slot);
    }
    const change_info changed = ChangeRecord('c', 2, 2, 2, 2);
    FUZZ_CHECK(list.AddNodeToCurrent(&changed));
    store.Init(&list, nullptr, nullptr, nullptr, nullptr);

    CHighlightTables tables(&view);
    FUZZ_CHECK(tables.InitHL(12, &list) == 1);
    std::wstring decodedA, decodedB;
    Decoded(a, o.wide, decodedA);
    Decoded(b, o.wide, decodedB);
    CheckBlocks(tables, static_cast<std::int64_t>(decodedA.size()),
                static_cast<std::int64_t>(decodedB.size()));
    CheckComparedString(tables, store.GetLineItem(0, 2), o);
    CheckComparedString(tables, store.GetLineItem(1, 2), o);
    return 0;
}
