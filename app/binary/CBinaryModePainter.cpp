/*
 * Turns rows of the hex view into coloured text sections. AddText takes either the offset text or
 * a row of bytes; a two-sided row goes byte by byte through StateOf, whose state Run turns into
 * colours, and neighbours of one state share a section. Hexadecimal sections go straight into
 * m_sections, while the character sections wait in a local list until the column gap is in.
 * Sections accumulate in call order and are not cleared here, so the offset has to be added before
 * its bytes.
 */
#include "binary/CBinaryModePainter.h"

#include <algorithm>

namespace {

constexpr int kHexColumn = 48;

// Each byte takes one cell of the character column: tab, line feed and carriage
// return show as a blank, every other byte without a glyph of its own (the C0 and C1
// controls, delete, the soft hyphen that the toolkit draws as nothing) as a dot.
wxUniChar CharacterCell(wxUniChar c)
{
    if (c == '\t' || c == '\n' || c == '\r')
        return ' ';
    const wxUint32 code = c.GetValue();
    if (code < 0x20 || (code >= 0x7F && code < 0xA0) || code == 0xAD)
        return '.';
    return c;
}

// Replaces characters one for one, so the length is kept and the character column stays aligned
// with the bytes: "A", tab, "B", zero byte becomes "A B.".
wxString Blanked(const wxString& text)
{
    wxString out = text;
    for (wxString::iterator it = out.begin(); it != out.end(); ++it)
        *it = CharacterCell(*it);
    return out;
}

} // namespace

// The default branch covers kNoDiffState as well as values outside the enum, so text and back are
// set on every path.
void CBinaryModePainter::GetColorsForDiffType(int state, BinaryColour& text, BinaryColour& back)
{
    switch (state) {
    case kDifferent:
        text = BinaryColour::kDifferenceText;
        back = BinaryColour::kDifferenceBack;
        return;
    case kEqual:
        text = BinaryColour::kMatchText;
        back = BinaryColour::kMatchBack;
        return;
    case kInCurrentDifference:
        text = BinaryColour::kNavigationText;
        back = BinaryColour::kNavigationBack;
        return;
    default:
        text = BinaryColour::kBlack;
        back = BinaryColour::kWhite;
    }
}

// The result is inclusive, as StateOf tests it. For a difference 20..40, the row at 16 with 16
// bytes gives 4 and 16, where 16 lies past the last index 15 and so means "to the end of the row";
// the row at 32 gives 0 and 8, byte 40.
void CBinaryModePainter::HighlightBounds(long long first, long long last, long long rowStart,
                                         int count, int& start, int& end)
{
    start = end = -1;
    if (first < 0 || last < 0)
        return;
    const long long rowEnd = rowStart + count;
    if (first > rowEnd || last < rowStart)
        return;
    start = static_cast<int>(std::max(0LL, first - rowStart));
    end = static_cast<int>(rowEnd >= last ? last - rowStart : count);
}

PaintSection CBinaryModePainter::Run(int state, int kind, bool selected) const
{
    PaintSection run;
    GetColorsForDiffType(state, run.m_clrText, run.m_clrBack);
    // Selection replaces only the ground; the text colour still tells the byte's state on the
    // active line.
    if (selected)
        run.m_clrBack = BinaryColour::kActiveLineBack;
    run.m_nKind = kind;
    return run;
}

void CBinaryModePainter::AddText(const TextLineInfo& line)
{
    if (line.m_nKind == 0) {
        PaintSection offset;
        offset.m_strText = line.m_strText;
        offset.m_clrText = BinaryColour::kMatchText;
        offset.m_clrBack =
            line.m_bSelected ? BinaryColour::kActiveLineBack : BinaryColour::kLineNumberBack;
        m_sections.push_back(offset);
        PaintSection gap;
        gap.m_strText = " ";
        gap.m_clrText = BinaryColour::kMatchText;
        gap.m_clrBack = BinaryColour::kMatchBack;
        m_sections.push_back(gap);
    } else if (line.m_nKind == 1) {
        if (m_bSingleSide)
            SingleSideSections(line);
        else
            SequenceTextIntoPaintSections(line);
    }
}

void CBinaryModePainter::SingleSideSections(const TextLineInfo& line)
{
    PaintSection hex;
    hex.m_strText = line.m_strHex;
    // On the active line's ground the theme's own text stays readable, black may not.
    hex.m_clrBack = line.m_bSelected ? BinaryColour::kActiveLineBack : BinaryColour::kWhite;
    hex.m_clrText = line.m_bSelected ? BinaryColour::kMatchText : BinaryColour::kBlack;
    hex.m_nKind = 1;
    // Copied before the text is exchanged, so both columns share the selection colours.
    PaintSection chars = hex;
    chars.m_strText = Blanked(line.m_strText);
    chars.m_nKind = 2;
    m_sections.push_back(hex);
    m_sections.push_back(chars);
}

// The order of the tests is the precedence: a load-only row counts as equal throughout, then the
// current difference wins over the comparison result, and only then does the compare mode decide.
int CBinaryModePainter::StateOf(const TextLineInfo& line, int i) const
{
    if (line.m_bLoadOnly)
        return kEqual;
    if (line.m_nHighlightStart >= 0 && i >= line.m_nHighlightStart && i <= line.m_nHighlightEnd)
        return kInCurrentDifference;
    if (m_nCompareMode == 6) {
        // Indexed without a length test; SequenceTextIntoPaintSections has to make sure beforehand
        // that there is a mark for each character.
        const wxUniChar mark = line.m_strMarks[i];
        return mark == '=' ? kEqual : mark == '!' ? kDifferent : kNoDiffState;
    }
    if (m_nCompareMode == 5) {
        // Bytes past the end of the other side have no partner: with 10 characters there, bytes 10
        // to 15 of this row count as different.
        if (static_cast<size_t>(i) >= line.m_strOther.length())
            return kDifferent;
        return line.m_strOther[i] == line.m_strText[i] ? kEqual : kDifferent;
    }
    return kNoDiffState;
}

void CBinaryModePainter::SequenceTextIntoPaintSections(const TextLineInfo& line)
{
    const int n = static_cast<int>(line.m_strText.length());
    if (n == 0)
        return;
    std::vector<PaintSection> characters;
    PaintSection hexRun;
    PaintSection charRun;
    int previous = kNoDiffState;
    int total = 0;
    for (int i = 0; i < n; ++i) {
        // Marks shorter than the characters end the row with what was appended.
        if (m_nCompareMode == 6 && !line.m_bLoadOnly &&
            line.m_strMarks.length() < static_cast<size_t>(n))
            return;
        const int state = StateOf(line, i);
        // Closes both runs when the state changes. A run without a state is not closed here; its
        // text is carried on into the next run.
        if (i > 0 && previous != kNoDiffState && state != previous) {
            total += static_cast<int>(hexRun.m_strText.length());
            m_sections.push_back(hexRun);
            characters.push_back(charRun);
            hexRun.m_strText.clear();
            charRun.m_strText.clear();
        }
        // Run returns an empty section, so text gathered so far is saved and put back under the
        // new colours. States 0, 0, 2 therefore end as one run of three bytes in the match
        // colours.
        if (i == 0 || previous == kNoDiffState || state != previous) {
            const wxString hexText = hexRun.m_strText, charText = charRun.m_strText;
            hexRun = Run(state, 1, line.m_bSelected);
            charRun = Run(state, 2, line.m_bSelected);
            hexRun.m_strText = hexText;
            charRun.m_strText = charText;
        }
        // Three characters belong to each byte, so byte 5 takes characters 15 to 17.
        hexRun.m_strText += line.m_strHex.Mid(3 * static_cast<size_t>(i), 3);
        charRun.m_strText += Blanked(line.m_strText.Mid(static_cast<size_t>(i), 1));
        previous = state;
    }
    total += static_cast<int>(hexRun.m_strText.length());
    m_sections.push_back(hexRun);
    characters.push_back(charRun);
    PaintSection gap;
    // Pads by the hexadecimal characters actually appended, so short rows keep their characters in
    // the same column: 5 bytes make 15 characters, so 33 blanks and the fixed 3 follow.
    gap.m_strText = wxString(' ', total < kHexColumn ? kHexColumn - total : 0) + "   ";
    gap.m_clrText = BinaryColour::kMatchText;
    gap.m_clrBack = BinaryColour::kMatchBack;
    gap.m_nKind = 3;
    m_sections.push_back(gap);
    m_sections.insert(m_sections.end(), characters.begin(), characters.end());
}
