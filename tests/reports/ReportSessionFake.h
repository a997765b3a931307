// A compare session as the reports read it, from rows the test lays out: each slot a
// list of display rows (type, letter, real line, text), show-mode counts and items
// derived from the types as the line store derives them.
#pragma once

#include "Config/NativePath.h"
#include "reports/zdxReportSession.h"
#include "services/zdxResult.h"

#include <memory>
#include <string>
#include <vector>

// Stands in for a live compare session by answering the report interfaces from plain public fields
// that a test sets. SetPair turns a short script into aligned display rows and line counts, and
// AddBlock builds the change list beside them; neither updates the other, so a test keeps their
// line numbers in step. Readers then ask for a row by slot and row number, and the row queries go
// through At and Shows, so counts, lookups and contents agree. Sides, files, pairs and rows count
// from 1, slots and items from 0.
struct FakeRow
{
    int type = 0;
    int letter = 0;
    int real = 0; // 0: padding
    std::string text;
    bool crOnly = false;
};

// A folder result as a table the test writes: headers, and per row its class bits and
// cells.
class ReportFolderFake : public zdxReportFolder
{
public:
    struct Row
    {
        int bits;
        std::vector<std::string> cells;
    };
    // The headers alone set the number of columns; a row may hold fewer cells, and CellText gives
    // empty text for those it lacks.
    int ColumnCount() const override { return static_cast<int>(headers.size()); }
    wxString ColumnHeader(int column) const override { return wxString::FromUTF8(headers[column]); }
    size_t RowCount() const override { return rows.size(); }
    int RowBits(size_t row) const override { return rows[row].bits; }
    wxString CellText(size_t row, int column) const override
    {
        const std::vector<std::string>& cells = rows[row].cells;
        // Cells hold names as the file system gives them, not always UTF-8.
        return column < static_cast<int>(cells.size()) ? wxString(FromNativeBytes(cells[column]))
                                                       : wxString();
    }

    std::vector<std::string> headers;
    std::vector<Row> rows;
};

// One object plays both roles: Rows hands out this same object, so session and rows read the same
// fields.
class ReportSessionFake : public zdxReportSession, public zdxReportRows
{
public:
    // The aligned rows of a 2-way pair from a script: ' ' matching (text), 'c' changed,
    // 'd' a line of the first side only, 'a' a line of the second side only.
    struct Step
    {
        // For a matching step an empty right text means the same text as on the left; fill it in
        // when the two sides match but are not identical.
        char kind;
        std::string left;
        std::string right;
    };
    // Pair 1 fills slots 0 and 1, pair 2 slots 2 and 3, first side before second. Earlier rows are
    // dropped, so a second call starts afresh.
    void SetPair(int pair, const std::vector<Step>& steps)
    {
        std::vector<FakeRow>& a = slots[pair == 1 ? 0 : 2];
        std::vector<FakeRow>& b = slots[pair == 1 ? 1 : 3];
        a.clear();
        b.clear();
        int lineA = 0;
        int lineB = 0;
        for (const Step& step : steps) {
            switch (step.kind) {
            case ' ':
                a.push_back({0, 0, ++lineA, step.left});
                b.push_back({0, 0, ++lineB, step.right.empty() ? step.left : step.right});
                break;
            case 'c':
                a.push_back({1, 'c', ++lineA, step.left});
                b.push_back({1, 'c', ++lineB, step.right});
                break;
            case 'd':
                a.push_back({1, 'd', ++lineA, step.left});
                // Padding opposite a line that only the first side has: type 3, real number 0. It
                // keeps both slots equally long.
                b.push_back({3, 0, 0, ""});
                break;
            case 'a':
                // Padding on the first side has type 2, against 3 on the second.
                a.push_back({2, 0, 0, ""});
                b.push_back({1, 'a', ++lineB, step.right});
                break;
            }
        }
        // The middle file belongs to both pairs, so lines[1] is written by either call and the
        // last one wins. Scripts for a 3-way session need the same number of middle lines in both
        // pairs.
        lines[pair == 1 ? 0 : 1] = lineA;
        lines[pair == 1 ? 1 : 2] = lineB;
    }

    // Adds a block to the change list of pair 1 or 2 (made on first use).
    void AddBlock(int pair, char kind, int first0, int last0, int first1, int last1)
    {
        // The pair is used as an index after subtracting 1, so it must be 1 or 2.
        std::unique_ptr<zdxResult>& list = owned[pair - 1];
        if (!list)
            list = std::make_unique<zdxResult>(nullptr);
        change_info block;
        block.m_kind = kind;
        block.m_first0 = first0;
        block.m_last0 = last0;
        block.m_first1 = first1;
        block.m_last1 = last1;
        list->AddNodeToCurrent(&block);
        // Readers get this plain pointer while owned keeps the list alive. Until a block is added
        // it stays null, and PairResult returns null.
        results[pair - 1] = list.get();
    }

    // zdxReportSession
    int GetCompareMode() const override { return mode; }
    int GetShowMode() const override { return showMode; }
    bool HasPath(int side) const override
    {
        // The range is tested before the array is read, so a side such as 0 or 4 is simply absent.
        // GetPath and IsFileLoaded rely on this.
        return side >= 1 && side <= 3 && !paths[side - 1].empty();
    }
    wxString GetPath(int side) const override
    {
        return HasPath(side) ? paths[side - 1] : wxString();
    }
    // Indexes without a range test, unlike GetPath, so the side must be 1 to 3.
    wxDateTime GetFileTime(int side) const override { return times[side - 1]; }
    bool IsFileLoaded(int side) const override { return HasPath(side) && loaded[side - 1]; }
    bool IsRetrieved(int side) const override { return retrieved[side - 1]; }
    bool IsAborted() const override { return aborted; }
    bool CannotOpen() const override { return cannotOpen; }
    int GetTabWidth() const override { return tabWidth; }
    bool ShowsWhitespace() const override { return showWhitespace; }
    bool ShowsLineEnds() const override { return showLineEnds; }
    bool IsRelationLinesMode() const override { return relational; }
    bool ShowsLineNumbers() const override { return lineNumbers; }
    bool HasTextController() const override { return controller; }
    int ActivePane() const override { return activePane; }
    int ActivePair() const override { return activePair; }
    int RealLineCount(int file) const override { return lines[file - 1]; }
    const zdxResult* PairResult(int pair) const override { return results[pair - 1]; }
    bool AllIsHere() const override { return allHere; }
    // Null when the controller flag is off, in step with HasTextController.
    const zdxReportRows* Rows() const override { return controller ? this : nullptr; }
    const int* FolderCounters() const override { return hasCounters ? counters : nullptr; }
    bool IsFolderRecursive() const override { return recursive; }
    wxString FolderRunFailure() const override { return wxString::FromUTF8(failure); }
    int FolderCompareMethod() const override { return compareMethod; }
    const zdxReportFolder* Folder() const override { return hasFolder ? &folder : nullptr; }

    // zdxReportRows
    bool Inited() const override { return inited; }
    int ShownCount(int slot, int showMode) const override
    {
        int count = 0;
        for (const FakeRow& row : slots[slot])
            count += Shows(row, showMode) ? 1 : 0;
        return count;
    }
    // Turns a 0-based item of the filtered list into a 1-based row of the slot. With row types 0,
    // 1, 0, 1 and show mode 1, item 0 is row 2 and item 1 is row 4. An item past the end gives 0
    // in a filtered mode, which At answers with a blank row.
    int RowOfItem(int slot, int item, int showMode) const override
    {
        if (showMode == 0)
            return item + 1;
        int seen = 0;
        // The count advances only on shown rows, because the second operand is skipped for the
        // others.
        for (size_t i = 0; i < slots[slot].size(); ++i)
            if (Shows(slots[slot][i], showMode) && seen++ == item)
                return static_cast<int>(i) + 1;
        return 0;
    }
    int GetDiff(int slot, int row) const override { return At(slot, row).type; }
    int GetSymb(int slot, int row) const override { return At(slot, row).letter; }
    int GetRealLineNum(int slot, int row) const override { return At(slot, row).real; }
    // Padding gives a null text of size 0, while an empty real line gives a non-null pointer with
    // size 0. The pointer refers to the slot's own string, so it holds only until the rows are
    // changed.
    stReportRow ReadRow(int slot, int row) const override
    {
        const FakeRow& at = At(slot, row);
        return {at.type,
                at.letter,
                at.real,
                at.real > 0 ? at.text.data() : nullptr,
                at.real > 0 ? at.text.size() : 0,
                at.crOnly};
    }

    int mode = 3;
    int showMode = 0;
    // A side counts as present while its path is not empty; setting the third path makes
    // HasPath(3) true.
    wxString paths[3] = {"/a.txt", "/b.txt", ""};
    wxDateTime times[3];
    bool loaded[3] = {true, true, true};
    bool retrieved[3] = {true, true, true};
    bool aborted = false;
    bool cannotOpen = false;
    int tabWidth = 4;
    bool showWhitespace = false;
    bool showLineEnds = false;
    bool relational = false;
    bool lineNumbers = true;
    bool controller = true;
    int activePane = 1;
    int activePair = 1;
    int lines[3] = {0, 0, 0};
    const zdxResult* results[2] = {nullptr, nullptr};
    bool allHere = true;
    bool inited = true;
    // Slots 0 and 1 are the two sides of pair 1, slots 2 and 3 those of pair 2.
    std::vector<FakeRow> slots[4];
    bool hasCounters = false;
    int counters[60] = {};
    bool recursive = false;
    std::string failure;
    int compareMethod = 0;
    bool hasFolder = false;
    ReportFolderFake folder;

private:
    std::unique_ptr<zdxResult> owned[2];
    // Types 1 to 4 count as differences, padding included, so a one-sided line and the padding
    // opposite it are shown or hidden together. Mode 1 keeps the differences, mode 2 the rest, and
    // other values keep every row.
    static bool Shows(const FakeRow& row, int showMode)
    {
        const bool difference = row.type >= 1 && row.type <= 4;
        return showMode == 1 ? difference : showMode == 2 ? !difference : true;
    }
    // Rows outside the slot, 0 included, give one shared blank row. It is static because a
    // reference to it is returned and must outlive the call.
    const FakeRow& At(int slot, int row) const
    {
        static const FakeRow none;
        return row >= 1 && row <= static_cast<int>(slots[slot].size()) ? slots[slot][row - 1]
                                                                       : none;
    }
};
