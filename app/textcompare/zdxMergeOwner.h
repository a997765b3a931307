// What a pane pair's merge-operation list needs of its text-mode controller and
// compare window: the line store (in memory or large) with a finished result, the pair's change
// list, the panes' paths and the session's merge backups, the window's merged-block marks and the
// merge undo store. The controller implements it; tests use a fake. User-interface thread only.
#pragma once

#include "textcompare/stUndoRedoData.h"

#include <wx/string.h>

#include <cstdint>

class CText3ModeResultWrapper;
class CTextResultWrapperNew;
class MergeBackups;
class zdxResult;

class zdxMergeOwner
{
public:
    virtual ~zdxMergeOwner() = default;

    // The compare window and its session record exist.
    virtual bool HasSession() const = 0;
    virtual int GetCompareMode() const = 0;
    // The line store when it holds the result of a finished comparison, else null.
    virtual CText3ModeResultWrapper* GetReadyLineStore() = 0;
    // The same for the large-mode store.
    virtual CTextResultWrapperNew* GetReadyLargeStore() = 0;
    // The change list of pane pair 1 or 2, or null.
    virtual zdxResult* GetPairResult(int pair) = 0;
    // The session's path of pane 1 to 3.
    virtual wxString GetPanePath(int pane) const = 0;
    virtual MergeBackups& GetMergeBackups() = 0;

    // Records a merged block in the compare window: the exclusive bounds on both sides,
    // the direction (1 left to right) and two further values.
    virtual void SetMergedBlock(int viewMode, std::int64_t leftLower, std::int64_t rightLower,
                                std::int64_t leftUpper, std::int64_t rightUpper, int leftToRight,
                                int a, int b) = 0;

    // The merge undo store, through the controller.
    virtual int SetUndoRedo(stUndoRedoData& record) = 0;
    virtual const stUndoRedoData* PeekUndoRedo() = 0;
    virtual int GetUndoRedo(stUndoRedoData& record) = 0;
    virtual int ReadFromUndoRedoFile(std::uint64_t offset, std::uint64_t count,
                                     unsigned char* buffer) = 0;
};
