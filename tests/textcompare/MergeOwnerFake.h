// A text-mode controller as the merge-operation lists and the merge undo store see
// it: a real line store over a fake text host, a real undo store whose temporary
// files go to a test folder, the session's merge backups, the panes' paths, and a
// record of the merged-block marks and undo markers. Line tables are filled from
// texts and read back with their flags, so tests can compare them byte for byte.
#pragma once

#include "files/TempFiles.h"
#include "services/zdxResult.h"
#include "textcompare/CUndoRedo.h"
#include "textcompare/MergeBackups.h"
#include "textcompare/zdxMergeOwner.h"
#include "textcompare/zdxUndoStoreOwner.h"
#include "textmodel/CText3ModeResultWrapper.h"
#include "textmodel/LineTableItem.h"
#include "textmodel/TextHostFake.h"

#include <memory>
#include <string>
#include <vector>

class MergeOwnerFake : public zdxMergeOwner, public zdxUndoStoreOwner
{
public:
    explicit MergeOwnerFake(int threeWay = 0, wxString tempFolder = wxString())
        : store(&host, threeWay), undo(this), m_tempFolder(std::move(tempFolder)),
          m_threeWay(threeWay)
    {
    }

    // zdxMergeOwner
    bool HasSession() const override { return session; }
    int GetCompareMode() const override { return m_threeWay ? 4 : 3; }
    CText3ModeResultWrapper* GetReadyLineStore() override { return ready ? &store : nullptr; }
    CTextResultWrapperNew* GetReadyLargeStore() override { return nullptr; }
    zdxResult* GetPairResult(int pair) override
    {
        return pair == 2 ? result23.get() : result12.get();
    }
    wxString GetPanePath(int pane) const override
    {
        return paths[pane >= 1 && pane <= 3 ? pane - 1 : 0];
    }
    MergeBackups& GetMergeBackups() override { return backups; }
    void SetMergedBlock(int viewMode, std::int64_t leftLower, std::int64_t rightLower,
                        std::int64_t leftUpper, std::int64_t rightUpper, int leftToRight, int a,
                        int b) override
    {
        marks.push_back(
            {viewMode, leftLower, rightLower, leftUpper, rightUpper, leftToRight, a, b});
    }
    int SetUndoRedo(stUndoRedoData& record) override
    {
        ++records;
        return undo.AddElement(record);
    }
    const stUndoRedoData* PeekUndoRedo() override { return undo.PeekLastElement(); }
    int GetUndoRedo(stUndoRedoData& record) override { return undo.ExtractLastElement(record); }
    int ReadFromUndoRedoFile(std::uint64_t offset, std::uint64_t count,
                             unsigned char* buffer) override
    {
        return failReads ? 0 : undo.ReadFromUndoFile(offset, count, buffer);
    }

    // zdxUndoStoreOwner
    wxString CreateEmptyTempFile() override
    {
        return failTempFiles ? wxString() : ::CreateEmptyTempFile(m_tempFolder);
    }
    bool AllIsHere(int) const override { return allHere; }
    void SetUndoAvailable(int pair) override { undoAvailable.push_back(pair); }
    void AddEditUndoMarker() override { ++editMarkers; }

    // Slot s holds the given lines (each with its own line end).
    void Fill(int s, const std::vector<std::string>& lines)
    {
        store.DeleteLineTable(s, true, nullptr);
        LineTableItem* tail = nullptr;
        for (const std::string& text : lines) {
            auto* item = new LineTableItem();
            item->text = CopyLineText(text.data(), text.size());
            item->length = text.size();
            item->flags = FlagsOf(text);
            store.AddItemToLineTable(s, item, tail);
        }
        if (!tail) { // a head without lines
            store.AddItemToLineTable(s, new LineTableItem(), tail);
            store.DeleteLineTable(s, false, store.GetLineTable(s)->next);
        }
        store.UpdateRealLineCount(s);
        store.RebuildLineIndex(s);
    }

    // The lines of slot s with their flags, e.g. "b\n|64".
    std::vector<std::string> Dump(int s) const
    {
        std::vector<std::string> out;
        const LineTableItem* head = store.GetLineTable(s);
        for (const LineTableItem* line = head ? head->next : nullptr; line; line = line->next)
            out.push_back(ItemText(*line) + "|" +
                          std::to_string(line->flags & zdxLineFlags::kLineEnd));
        return out;
    }
    // The texts only.
    std::vector<std::string> Texts(int s) const
    {
        std::vector<std::string> out;
        const LineTableItem* head = store.GetLineTable(s);
        for (const LineTableItem* line = head ? head->next : nullptr; line; line = line->next)
            out.push_back(ItemText(*line));
        return out;
    }

    static unsigned char FlagsOf(const std::string& text)
    {
        if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
            return zdxLineFlags::kCRLF;
        if (!text.empty() && text.back() == '\n')
            return zdxLineFlags::kLF;
        return 0;
    }

    struct Mark
    {
        int viewMode;
        std::int64_t leftLower, rightLower, leftUpper, rightUpper;
        int leftToRight, a, b;
    };

    FakeTextHost host;
    CText3ModeResultWrapper store;
    CUndoRedo undo;
    MergeBackups backups;
    std::unique_ptr<zdxResult> result12;
    std::unique_ptr<zdxResult> result23;
    wxString paths[3];
    bool session = true;
    bool ready = true;
    bool allHere = true;
    bool failReads = false;
    bool failTempFiles = false;
    int records = 0;
    int editMarkers = 0;
    std::vector<int> undoAvailable;
    std::vector<Mark> marks;

private:
    wxString m_tempFolder;
    int m_threeWay;
};
