// Pairing of the lines inside a changed block: each line of the first side is
// scored against the first lines of the second side by common-subsequence lengths,
// the best pairs are chosen greedily without crossing, and the lines between pairs
// are listed as standing opposite padding rows.
#include "diff/CDiff.h"

#include "diff/CDiffHost.h"
#include "diff/CompareUsingLCS.h"
#include "diff/stTMSIgnoreOptions.h"
#include "encoding/Utf8Routines.h"
#include "services/change_info.h"
#include "services/zdxResult.h"
#include "textmodel/LineRoutines.h"

#include <algorithm>
#include <cstring>

namespace {

// A nonzero code, so FillResultEx clears the result when a pairing run is stopped.
constexpr int kCodeStopped = -1;
// Marks a cell closed to pairing. It lies below 0, so a cell scored 0 can still be chosen.
constexpr int kRemoved = -1;

bool IsWideEncoding(int encoding)
{
    return encoding == 1 || encoding == 2 || encoding == 4 || encoding == 5;
}

// Sum of the subsequence lengths over pieces of at most `chunk` characters, cut
// every chunk - 1 characters (every character for a chunk of 1).
int Score(const std::string& a, const std::string& b, int unit, int chunk)
{
    const int lengthA = static_cast<int>(a.size()) / unit;
    const int lengthB = static_cast<int>(b.size()) / unit;
    if (lengthA == 0 || lengthB == 0)
        return CompareUsingLCS(nullptr, nullptr, 0, 0);
    if (chunk < 1)
        return CompareUsingLCS(a.data(), b.data(), lengthA * unit, lengthB * unit);
    // Neighbouring pieces share one character. With chunk 4 the step is 3, so lines of 10 and 8
    // characters are compared at 0, 3 and 6, the last time 4 characters against 2. For a chunk of
    // 1 the subtraction would give 0 and the loop would never move on.
    const int step = chunk == 1 ? 1 : chunk - 1;
    int sum = 0;
    for (int at = 0; at < std::min(lengthA, lengthB); at += step) {
        const int pieceA = std::min(chunk, lengthA - at);
        const int pieceB = std::min(chunk, lengthB - at);
        sum += CompareUsingLCS(a.data() + at * unit, b.data() + at * unit, pieceA * unit,
                               pieceB * unit);
    }
    return sum;
}

} // namespace

// Has to run before the first GetLineTable of a pass, because the cursors cannot walk backwards.
void CDiff::InitLineTables(unsigned char, unsigned char)
{
    for (int side = 0; side < 2; ++side) {
        m_cursor[side] = m_pFirstItem[side];
        m_cursorLine[side] = 1;
    }
}

// Walks on from where the last request for this side stopped, so requests in ascending order share
// one pass over the chain. A line before the cursor gives null, as does one past the end.
LineTableItem* CDiff::GetLineTable(int line, int side, unsigned char, unsigned char)
{
    while (m_cursor[side] && m_cursorLine[side] < line) {
        m_cursor[side] = m_cursor[side]->next;
        ++m_cursorLine[side];
    }
    return m_cursorLine[side] == line ? m_cursor[side] : nullptr;
}

// Only hands the item back; the caller has to set m_cursorLine along with m_cursor, or the number
// would no longer belong to the item.
LineTableItem* CDiff::ReturnToPrevItem(unsigned char, int, LineTableItem* item)
{
    return item;
}

// One wide pane is enough, since both sides must be prepared in the same form to be compared. If
// either pane has no file, the byte form is used.
bool CDiff::IsUnicode() const
{
    const int pane1 = m_slot[0] == 3 && m_slot[1] != 0 ? 2 : 1;
    const int pane2 = pane1 + 1;
    return m_pFrame->PaneHasFile(pane1) && m_pFrame->PaneHasFile(pane2) &&
           (IsWideEncoding(m_pFrame->GetEncodingOfPane(pane1)) ||
            IsWideEncoding(m_pFrame->GetEncodingOfPane(pane2)));
}

// The line as pairing compares it: ASCII letters lower-cased when case is ignored,
// characters of left-out columns, and the white space and line terminators that
// are ignored, removed; in the wide form one 32-bit value per character.
void CDiff::GetStingForLCS(bool wide, const LineTableItem* item, std::string& prepared) const
{
    prepared.clear();
    int length = 0;
    const char* text = GetERLineFromItem(item, 0, &length, nullptr, 0);
    if (!text)
        return;
    const stTMSIgnoreOptions& options = m_pFrame->GetIgnoreOptions();
    const bool columns = m_filter.ColumnRule();
    const bool spaces = options.m_ignoreWhiteSpace != 0;
    const bool tabs = spaces || options.m_ignoreTabs != 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    for (int at = 0; at < length;) {
        // A sequence cut off by the end of the line is shortened to the bytes present, so nothing
        // is read past the length.
        const int size = std::min(GetUTF8CharCount(bytes[at]), length - at);
        const int column = at;
        at += size;
        if (columns && m_pFrame->GetTextCompareIgnoreLite(column))
            continue;
        unsigned char first = bytes[column];
        if (size == 1) {
            if ((spaces && first == ' ') || (tabs && first == '\t') ||
                (options.m_ignoreLineTerminators && (first == '\r' || first == '\n')))
                continue;
            if (options.m_ignoreCase && first >= 'A' && first <= 'Z')
                first = static_cast<unsigned char>(first - 'A' + 'a');
        }
        // In the byte form each byte counts as a character for Score: a two-byte letter weighs 2
        // here and 1 in the wide form.
        if (!wide) {
            prepared.push_back(static_cast<char>(first));
            prepared.append(text + column + 1, static_cast<size_t>(size - 1));
            continue;
        }
        char32_t value = first;
        // When decoding fails, the lead byte stands for the whole sequence, so the string still
        // grows by exactly one unit.
        if (size > 1 && DecodeUTF8Symbol(bytes + column, static_cast<size_t>(size), value) == 0)
            value = first;
        char units[sizeof value];
        std::memcpy(units, &value, sizeof value);
        prepared.append(units, sizeof units);
    }
}

// Row r of the scores is line m_first0 + r and column c is line m_first1 + c; BlockByLCS relies on
// this to turn pairs back into line numbers, so both loops stop at a missing line instead of
// skipping it. False means that the progress step stopped the run.
bool CDiff::FillBlockResult(const change_info& record, std::vector<std::vector<int>>& scores,
                            int& columns)
{
    const bool wide = IsUnicode();
    const int unit = wide ? 4 : 1;
    const int first0 = static_cast<int>(record.m_first0);
    const int last0 = static_cast<int>(record.m_last0);
    const int first1 = static_cast<int>(record.m_first1);
    const int lines1 = static_cast<int>(record.m_last1) - first1 + 1;
    // A block size of 1 or less admits all lines of the second side; with 50 and a block of 200
    // lines, only the first 50 are candidates.
    const int window = m_settings.blockSize <= 1 ? lines1 : std::min(m_settings.blockSize, lines1);

    // Every line of side 1 is scored against the same first lines of side 2.
    LineTableItem* const saved = GetLineTable(first1, 1, m_slot[0], m_slot[1]);
    const int savedLine = m_cursorLine[1];
    std::vector<std::string> candidates;
    for (int c = 0; c < window; ++c) {
        LineTableItem* item = GetLineTable(first1 + c, 1, m_slot[0], m_slot[1]);
        if (!item)
            break;
        candidates.emplace_back();
        GetStingForLCS(wide, item, candidates.back());
    }
    // Collecting the candidates moved the cursor ahead, so item and line number are both put back
    // to the start of the block.
    m_cursor[1] = ReturnToPrevItem(m_slot[1], savedLine, saved);
    m_cursorLine[1] = savedLine;

    std::string line;
    columns = 0;
    for (int l = first0; l <= last0; ++l) {
        if (!m_pairingPhase->Step(++m_nPairedLines))
            return false;
        LineTableItem* item = GetLineTable(l, 0, m_slot[0], m_slot[1]);
        if (!item || !GetERLineFromItem(item, 0, nullptr, nullptr, 0))
            break;
        GetStingForLCS(wide, item, line);
        std::vector<int> row;
        row.reserve(candidates.size());
        for (const std::string& candidate : candidates)
            row.push_back(Score(line, candidate, unit, m_settings.blockSizeInLine));
        columns = std::max(columns, static_cast<int>(row.size()));
        scores.push_back(std::move(row));
    }
    return true;
}

// Only a strictly higher score replaces the best, so ties go to the lowest row and then the lowest
// column. When no open cell is left, row and column stay as they were.
bool CDiff::GetBestLcsRowCol(const std::vector<std::vector<int>>& scores,
                             const std::vector<char>& rowTaken, int& row, int& column)
{
    int best = kRemoved;
    for (size_t r = 0; r < scores.size(); ++r) {
        if (rowTaken[r])
            continue;
        for (size_t c = 0; c < scores[r].size(); ++c) {
            if (scores[r][c] > best) {
                best = scores[r][c];
                row = static_cast<int>(r);
                column = static_cast<int>(c);
            }
        }
    }
    return best != kRemoved;
}

// Takes the pair out: its row, its column from the other rows, and every candidate
// that would cross it. True when the column was a candidate of another row.
bool CDiff::RemoveRowColFromLCSArray(std::vector<std::vector<int>>& scores,
                                     std::vector<char>& rowTaken, int row, int column)
{
    rowTaken[row] = 1;
    bool candidateElsewhere = false;
    for (int r = 0; r < static_cast<int>(scores.size()); ++r) {
        if (rowTaken[r])
            continue;
        std::vector<int>& cells = scores[r];
        if (column < static_cast<int>(cells.size()) && cells[column] != kRemoved) {
            candidateElsewhere = true;
            cells[column] = kRemoved;
        }
        // With row 1 and column 1 taken, row 0 keeps only column 0 and row 2 only the columns from
        // 2 on, so rows and columns of the chosen pairs rise together.
        if (r < row) {
            for (size_t c = static_cast<size_t>(column) + 1; c < cells.size(); ++c)
                cells[c] = kRemoved;
        } else {
            for (int c = 0; c < column && c < static_cast<int>(cells.size()); ++c)
                cells[c] = kRemoved;
        }
    }
    return candidateElsewhere;
}

// The old arrays are freed before being replaced, and an empty list is held as null with count 0.
// When exchanged, the second side's lines go to m_lines0 and the first side's to m_lines1.
void CDiff::AddMissingLinesToNode(change_info& record, const std::vector<int>& missing1,
                                  const std::vector<int>& missing2, bool exchanged)
{
    const std::vector<int>& first = exchanged ? missing2 : missing1;
    const std::vector<int>& second = exchanged ? missing1 : missing2;
    delete[] record.m_lines0;
    delete[] record.m_lines1;
    record.m_lines0 = record.m_lines1 = nullptr;
    record.m_count0 = static_cast<std::int32_t>(first.size());
    record.m_count1 = static_cast<std::int32_t>(second.size());
    if (!first.empty()) {
        record.m_lines0 = new std::int32_t[first.size()];
        std::copy(first.begin(), first.end(), record.m_lines0);
    }
    if (!second.empty()) {
        record.m_lines1 = new std::int32_t[second.size()];
        std::copy(second.begin(), second.end(), record.m_lines1);
    }
}

// BlockToResult calls this for 'c' records only, so both ranges hold at least one line. The record
// is not changed until scoring has finished.
int CDiff::BlockByLCS(change_info& record)
{
    std::vector<std::vector<int>> scores;
    int columns = 0;
    if (!FillBlockResult(record, scores, columns))
        return kCodeStopped;

    std::vector<char> rowTaken(scores.size(), 0);
    std::vector<std::pair<int, int>> pairs;
    // Each pair uses up one row and one column, so 5 rows and 3 columns give at most 3 pairs.
    const int rounds = std::min(static_cast<int>(scores.size()), columns);
    for (int round = 0; round < rounds && columns > 0; ++round) {
        int row = 0, column = 0;
        if (!GetBestLcsRowCol(scores, rowTaken, row, column))
            break;
        pairs.emplace_back(row, column);
        if (RemoveRowColFromLCSArray(scores, rowTaken, row, column))
            --columns;
    }
    // Pairs were found by score, but the walk below needs line order. With crossing candidates
    // removed, sorting by row puts the columns in order too.
    std::sort(pairs.begin(), pairs.end());

    const int first0 = static_cast<int>(record.m_first0), last0 = static_cast<int>(record.m_last0);
    const int first1 = static_cast<int>(record.m_first1), last1 = static_cast<int>(record.m_last1);
    std::vector<int> missing1, missing2;
    int a = first0, b = first1;
    if (pairs.empty()) {
        for (; a <= last0; ++a)
            missing1.push_back(a);
        for (; b <= last1; ++b)
            missing2.push_back(b);
    }
    for (size_t next = 0; !pairs.empty() && a <= last0 && b <= last1;) {
        const int pairA = first0 + pairs[next].first;
        const int pairB = first1 + pairs[next].second;
        if (a != pairA && b != pairB) {
            ++a, ++b;
        } else if (a != pairA) {
            missing1.push_back(a++);
        } else if (b != pairB) {
            missing2.push_back(b++);
        } else {
            ++a, ++b;
            // The last pair stays pending: the remaining lines stand opposite.
            if (next + 1 < pairs.size())
                ++next;
        }
    }
    AddMissingLinesToNode(record, missing1, missing2,
                          StoresMissingLinesMirrored(m_slot[0], m_slot[1]));
    return m_pResult->AddNodeToCurrent(&record) ? 0 : kDiffOutOfMemory;
}
