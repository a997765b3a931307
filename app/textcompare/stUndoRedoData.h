// One merge undo record: what a merge, line deletion or accept-all changed in one
// destination line table, so that the undo can put the table back as it was.
//
// A merge may change the destination at several places (several selected lines
// deleted at once, several line ranges of a line-style merge). The record keeps one
// segment per place, so one undo takes back the whole merge; the texts of the lines a
// segment removed live in the merge undo file (CUndoRedo), the record keeps their byte
// ranges, lengths and line-end flags.
//
// Names: the merge code calls the first two fields "kind" (merge method) and "slot";
// the undo store's own description calls them "merge method" and "kind".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct stResultPatch;

// One line a merge took out of the destination. The text (with its line end) goes to
// the undo file when the record is stored; length and flags stay with the record.
struct stRemovedLine
{
    std::string text;
    std::uint64_t length = 0;
    unsigned char flags = 0;
};

// One place of the destination that a merge changed.
struct stUndoRedoSegment
{
    // The real line after which the change happened (0: before the first line),
    // numbered as the table stood before the merge; segments come in ascending order.
    std::uint64_t lower = 0;
    // Lines the merge put in after lower.
    std::uint64_t inserted = 0;
    // The lines it removed, in table order.
    std::vector<stRemovedLine> removed;
    // Their bytes in the undo file: [textStart, textEnd).
    std::uint64_t textStart = 0;
    std::uint64_t textEnd = 0;
};

struct stUndoRedoData
{
    unsigned char kind = 1; // 0 accept all, 1 block merge (and line deletion), 2 line-style
    unsigned char slot = 0; // destination line-table slot 0 to 3
    int row = 0;            // the active row when the merge was made
    std::vector<stUndoRedoSegment> segments;
    // What the merge changed in the change records, when they followed it without a
    // comparison of the whole pair; undoing it puts them back.
    std::shared_ptr<const stResultPatch> patch;

    // The pane pair of the slot: 1 for slots 0 and 1, 2 for slots 2 and 3.
    int Pair() const { return slot >= 2 ? 2 : 1; }
};
