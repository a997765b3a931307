/*
 * Gathers what one row of a file pane shows by reading the text controller, its access layer and
 * the bookmarks anew on each call. ReadFileRow turns a list item into a display row,
 * ReadWrappedRow and ReadActiveLine take theirs from a block or the controller, and all three hand
 * over to ReadDisplayRow. That one maps the pane to a slot, collects the four row types, settles
 * style, number and marker, then lays out the text and cuts it into runs. Rows count from 0 here,
 * while the access layer is asked for row + 1.
 */
#include "textview/model/RowContent.h"

#include "services/PrintingState.h"
#include "textaccess/CHighlightResult.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CMerge3Mode.h"
#include "textcompare/CTextModes.h"
#include "textcompare/WrappedRowIndex.h"
#include "textcompare/zdxTextModesHost.h"
#include "textmodel/LineRoutines.h"
#include "textmodel/LineTableItem.h"
#include "textview/model/CBookmarkList.h"

#include <algorithm>

namespace textview {

// Type 1 is a line, types 2 to 4 are padding, and the marker shows which side has the line: types
// 1 and 3 give "<!", types 2 and 1 give "!>". Any other type on either side, such as 0, leaves the
// marker empty.
std::wstring DifferenceMarker(unsigned leftType, unsigned rightType)
{
    const bool leftLine = leftType == 1;
    const bool rightLine = rightType == 1;
    const bool leftPad = leftType >= 2 && leftType <= 4;
    const bool rightPad = rightType >= 2 && rightType <= 4;
    if (leftLine && rightLine)
        return L"*";
    if (leftLine && rightPad)
        return L"<!";
    if (leftPad && rightLine)
        return L"!>";
    if (leftPad && rightPad)
        return L"!!";
    return std::wstring();
}

// Four slots serve three panes because pane 2 belongs to both pairs: slot 1 is its table in pair
// 1-2, slot 2 its table in pair 2-3. ReadDisplayRow indexes types with the result, so -1 has to be
// caught first.
int SlotOfPane(const CTextModes& modes, int pane)
{
    switch (pane) {
    case 1:
        return modes.m_bHasFile1 ? 0 : -1;
    case 2:
        // Pair 2 needs a 3-way comparison, so pane 2 shows no table while a 2-way session names
        // pair 2 as active.
        if (!modes.m_bHasFile2 || (modes.m_nActivePair == 2 && !modes.m_b3Way))
            return -1;
        return modes.m_nActivePair == 2 ? 2 : 1;
    case 3:
        return modes.m_b3Way && modes.m_bHasFile3 ? 3 : -1;
    default:
        return -1;
    }
}

namespace {

RowFacts FactsOf(CTextModes& modes, int pane, int row, int realLine, const RowOptions& options,
                 const unsigned types[4])
{
    RowFacts facts;
    facts.pane = pane;
    facts.showMode = modes.GetTextModesHost()->GetShowMode();
    for (int i = 0; i < 4; ++i)
        facts.types[i] = types[i];
    facts.row = row;
    const CNavigation& navigation = *modes.m_pNavigation;
    facts.current12[0] = navigation.GetDiffPos1(1);
    facts.current12[1] = navigation.GetDiffPos2(1);
    facts.current23[0] = navigation.GetDiffPos1(2);
    facts.current23[1] = navigation.GetDiffPos2(2);
    facts.activePair = modes.m_nActivePair;
    facts.markEmptyLines = options.markEmptyLines;
    facts.printing = PrintingState().printing;
    facts.relationLines = modes.GetTextModesHost()->Session().relationLines;
    facts.threeFiles = modes.m_b3Way && modes.m_bHasFile1 && modes.m_bHasFile2 && modes.m_bHasFile3;
    const CMerge3Mode* pending = modes.GetMerge3Mode(0);
    facts.pending = pending && pending->is_there(row + 1, 1);
    // Merged blocks are kept by the lines of each pane: rows shift whenever padding
    // opposite another pane's lines comes or goes, a pane's own lines only when its file
    // changes.
    const int pair = pane == 1 ? 1 : pane == 3 ? 2 : modes.m_nActivePair;
    // A realLine of 0 skips the lookup, so a row without a line of its own never counts as merged.
    facts.merged =
        realLine > 0 && modes.GetTextModesHost()->GetMergedBlock(pair, pane, realLine) != 0;
    return facts;
}

// The character differences of the row's line, when its pair holds two changed lines.
bool ReadDifferences(CTextModes& modes, CMainTextWrapper& access, int pane, int slot, int row,
                     const unsigned types[4], std::vector<CharRange>& ranges)
{
    zdxTextModesHost& host = *modes.GetTextModesHost();
    if (host.IsCharacterHighlightingDisabled() ||
        access.GetHLSize(static_cast<unsigned char>(slot)) < 1)
        return false;
    // Characters are compared only where both sides hold a changed line: types 1 and 1 qualify, 1
    // and 3 do not, since padding offers nothing to compare with.
    const bool pair12 = types[0] == 1 && types[1] == 1 && modes.m_bHasFile1 && modes.m_bHasFile2;
    const bool pair23 =
        modes.m_b3Way && types[2] == 1 && types[3] == 1 && modes.m_bHasFile2 && modes.m_bHasFile3;
    // Pane 2 takes part in both pairs, so its slot tells which of them it is showing.
    const bool changed = pane == 1 ? pair12 : pane == 3 ? pair23 : (slot == 1 ? pair12 : pair23);
    if (!changed)
        return false;
    CHighlightResult cursor;
    unsigned count = 0;
    if (!access.GetResultForLines(static_cast<unsigned char>(slot), &cursor, row + 1, &count, 0) ||
        count == 0)
        return false;
    // Slots 0 and 2 are the first side of their pairs, 1 and 3 the second; the flag passes that
    // side on.
    ranges = DifferingRanges(cursor, slot == 0 || slot == 2);
    return true;
}

std::wstring LineText(CMainTextWrapper& access, int slot, int row)
{
    const unsigned char s = static_cast<unsigned char>(slot);
    const char* text = access.GetLine(s, row + 1, 0);
    const int length = access.GetLength(s, row + 1, 0);
    if (!text || length <= 0)
        return std::wstring();
    // Most lines are ASCII: widened directly, without the toolkit's converter.
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    // The bytes are viewed as unsigned because a signed char of 0x80 or more would be negative and
    // pass this test. An ASCII byte equals its code point, so each one can be copied into a wide
    // character as it is.
    if (std::all_of(bytes, bytes + length, [](unsigned char b) { return b < 0x80; }))
        return std::wstring(bytes, bytes + length);
    return wxString::FromUTF8(text, static_cast<size_t>(length)).ToStdWstring();
}

// Relational lines mode: the painted slot's pair takes its partner row's types, and
// in 3-way the second pair's slots take theirs from the line's kind letter, a changed
// block's sides refined by the controller.
void RelationRowTypes(CTextModes& modes, CMainTextWrapper& access, int slot, int row,
                      unsigned types[4])
{
    const int pair = slot >= 2 ? 2 : 1;
    // The types travel through signed copies and are written back afterwards. Slots 0 and 1 work
    // on types[0] and types[1], slots 2 and 3 on types[2] and types[3]; the other pair's entries
    // stay as they were read.
    int typeA = static_cast<int>(types[pair == 2 ? 2 : 0]);
    int typeB = static_cast<int>(types[pair == 2 ? 3 : 1]);
    int partner = 0;
    GetHLine(modes, row, slot, typeA, typeB, 0, partner, pair);
    types[pair == 2 ? 2 : 0] = static_cast<unsigned>(typeA);
    types[pair == 2 ? 3 : 1] = static_cast<unsigned>(typeB);
    const bool threeFiles =
        modes.m_b3Way && modes.m_bHasFile1 && modes.m_bHasFile2 && modes.m_bHasFile3;
    const auto s = static_cast<unsigned char>(slot);
    // Pair 1-2 and 2-way rows are finished here. For the second pair of three loaded files the
    // kind letter below replaces what GetHLine gave, provided the row has a record to take the
    // letter from.
    if (pair != 2 || !threeFiles || !access.GetLineDataOnly(s, row + 1, 0))
        return;
    const signed char letter = access.GetSymb(s, row + 1, 0);
    int first = 0;
    int second = 0;
    GetDiffOnSymb(letter, first, second, nullptr, nullptr);
    if (letter == 'c')
        modes.TestDiff(s, access.GetRealLineNum(s, row + 1), access.GetResultNumber(s, row + 1, 0),
                       first, second);
    types[2] = static_cast<unsigned>(first);
    types[3] = static_cast<unsigned>(second);
}

} // namespace

// With frames on and pair 2 active, pane 2 gets Pair23 while panes 1 and 3 get AllThree; with
// frames off pane 2 gets AllThree too.
CommonColour CommonColourOf(bool threeWay, bool activeFrames, int pane, int activePair)
{
    if (!threeWay)
        return CommonColour::Pair12;
    if (activeFrames && pane == 2)
        return activePair == 2 ? CommonColour::Pair23 : CommonColour::Pair12;
    return CommonColour::AllThree;
}

RowContent ReadFileRow(CTextModes& modes, const CBookmarkList* bookmarks, int pane, int item,
                       bool selected, const RowOptions& options)
{
    RowContent content;
    const int slot = SlotOfPane(modes, pane);
    CMainTextWrapper* access = modes.m_pTextWrapper.get();
    // These checks come first because the conversion below needs a valid slot and loaded tables.
    // ReadDisplayRow repeats them for callers that already hold a row, and it also range-checks
    // the converted one.
    if (slot < 0 || !access || !modes.HasSession() || !access->GetInited() || item < 0)
        return content;
    const int row =
        modes.GetTextModeLineByControlItem(static_cast<unsigned char>(slot), item, pane, 0);
    return ReadDisplayRow(modes, bookmarks, pane, row, selected, options);
}

RowContent ReadDisplayRow(CTextModes& modes, const CBookmarkList* bookmarks, int pane, int row,
                          bool selected, const RowOptions& options)
{
    RowContent content;
    const int slot = SlotOfPane(modes, pane);
    CMainTextWrapper* access = modes.m_pTextWrapper.get();
    if (slot < 0 || !access || !modes.HasSession() || !access->GetInited())
        return content;
    const unsigned char s = static_cast<unsigned char>(slot);
    if (row < 0 || row >= access->GetAllCount(s))
        return content;
    // Everything that can refuse the row lies above; a return further down only leaves fields at
    // their defaults.
    content.painted = true;
    content.slot = slot;
    content.displayRow = row;
    content.selected = selected;
    // Both files of a pair must be loaded before its tables are asked. Otherwise the pair starts
    // with type 0 on both sides, which counts as no difference.
    unsigned types[4] = {};
    if (modes.m_bHasFile1 && modes.m_bHasFile2) {
        types[0] = access->GetDiff(0, row + 1, 0);
        types[1] = access->GetDiff(1, row + 1, 0);
    }
    if (modes.m_b3Way && modes.m_bHasFile2 && modes.m_bHasFile3) {
        types[2] = access->GetDiff(2, row + 1, 0);
        types[3] = access->GetDiff(3, row + 1, 0);
    }
    // Has to run before own, the style and the marker are worked out, as it rewrites types in
    // place.
    if (modes.GetTextModesHost()->Session().relationLines)
        RelationRowTypes(modes, *access, slot, row, types);
    const unsigned own = types[slot];
    const int realLine = access->GetRealLineNum(s, row + 1);
    const bool holdsLine = (own == 0 || own == 1) && realLine > 0;
    content.style =
        ChooseRowStyle(FactsOf(modes, pane, row, holdsLine ? realLine : 0, options, types));
    content.realLine = realLine;
    if (holdsLine) {
        content.number = LineNumberText(content.realLine);
        content.bookmarked =
            bookmarks && bookmarks->is_there(modes.GetPanePath(pane), content.realLine, pane);
    }
    // Pane 2 has a neighbour on each side, so only the outer panes carry a marker: pane 1 for pair
    // 1-2, pane 3 for pair 2-3.
    if (options.showMarkers && pane != 2 && modes.m_bHasFile2)
        content.marker =
            pane == 1 ? DifferenceMarker(types[0], types[1]) : DifferenceMarker(types[2], types[3]);
    // A row read for its colours alone (the map strip's) shows no text: none is read.
    if (options.columns == 0)
        return content;
    const LineTableItem* record = access->GetLineDataOnly(s, row + 1, 0);
    const LineMarks marks{options.showTabsAndSpaces, options.showLineTerminators,
                          record && IsCROnly(record->flags)};
    if (options.columns < 0) {
        content.source = LineText(*access, slot, row);
        content.line = LayOutLine(content.source, options.tabWidth, marks);
    } else {
        // A painted row decodes and lays out only the columns it shows.
        const char* text = access->GetLine(s, row + 1, 0);
        // A null text is laid out as an empty line, and the clamp keeps a negative length from
        // turning into a huge size_t.
        const int length = text ? std::max(0, access->GetLength(s, row + 1, 0)) : 0;
        content.line = LayOutPart(text, static_cast<std::size_t>(length), options.firstColumn,
                                  options.columns, options.tabWidth, marks, content.source);
    }
    std::vector<CharRange> ranges;
    content.highlighted = ReadDifferences(modes, *access, pane, slot, row, types, ranges);
    // Pair 1 is panes 1 and 2, pair 2 panes 2 and 3.
    const bool outsideActivePair = pane == (modes.m_nActivePair == 2 ? 1 : 3);
    // Only the flag is dropped here; the ranges already read still shape the runs below.
    if (options.activeFramesOnly && modes.m_b3Way && outsideActivePair)
        content.highlighted = false;
    content.common =
        CommonColourOf(modes.m_b3Way != 0, options.activeFramesOnly, pane, modes.m_nActivePair);
    content.runs = LineRuns(content.line, ranges, options.firstColumn, options.columns);
    return content;
}

RowContent ReadWrappedRow(CTextModes& modes, const CBookmarkList* bookmarks, int pane,
                          const stWrappedBlock& block, bool selected, RowOptions options)
{
    // Wrapped lines do not scroll sideways.
    options.firstColumn = 0;
    // The block's byte offsets count from the start of the line, so the whole line must be laid
    // out before a segment can be cut from it. options is a copy, so the caller's settings stay
    // untouched.
    options.columns = -1;
    RowContent content =
        ReadDisplayRow(modes, bookmarks, pane, block.virtualRow, selected, options);
    if (!content.painted)
        return content;
    // The style read above is kept, so padding still gets its row's colours.
    if (block.isPadding) {
        content.realLine = 0;
        content.number.clear();
        content.marker.clear();
        content.bookmarked = false;
        content.runs.clear();
        return content;
    }
    const auto slot = static_cast<unsigned char>(content.slot);
    CMainTextWrapper& access = *modes.m_pTextWrapper;
    const char* text = access.GetLine(slot, block.virtualRow + 1, 0);
    const int length = text ? access.GetLength(slot, block.virtualRow + 1, 0) : 0;
    // start holds one column more than there are characters, the end of the line. An offset past
    // the end is clamped to that entry instead of reading beyond the vector.
    const int chars = static_cast<int>(content.line.start.size()) - 1;
    // Turns a byte offset into a character index and that into a display column: in "aéb" offset 3
    // lies after two characters, so start[2] is taken. Bytes and columns differ as soon as the
    // line holds a tab or a non-ASCII character.
    auto column = [&](int offset) {
        const int character = std::min(CharactersInUtf8(text, length, offset), chars);
        return content.line.start[static_cast<size_t>(std::max(0, character))];
    };
    content.runs = RunsBetween(content.runs, column(block.beginOffset), column(block.endOffset));
    // A segment that starts past byte 0 continues the line, so number and bookmark appear once, on
    // the first segment, while the marker is repeated.
    if (block.beginOffset > 0) {
        content.number = L".";
        content.bookmarked = false;
    }
    return content;
}

int ActiveLineSide(const CTextModes& modes, bool upper)
{
    if (!upper)
        return 2;
    // A 2-way session stays with pane 1 whichever pair it names as active.
    return modes.m_b3Way && modes.m_nActivePair == 2 ? 3 : 1;
}

RowContent ReadActiveLine(CTextModes& modes, const CBookmarkList* bookmarks, bool upper,
                          const RowOptions& options)
{
    const int side = ActiveLineSide(modes, upper);
    // These rows count from 0 like any display row; a negative one fails the range check in
    // ReadDisplayRow and comes back unpainted.
    const int row = side == 1   ? modes.m_nBottomRow1
                    : side == 2 ? modes.m_nBottomRow2
                                : modes.m_nBottomRow3;
    return ReadDisplayRow(modes, bookmarks, side, row, false, options);
}

} // namespace textview
