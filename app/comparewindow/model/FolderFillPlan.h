// The fill of a folder session's views as a plan, made from the shown rows of the
// result tree without a display: for each row in display order its parent's step and,
// per side, whether the row is a placeholder there, the codes its status image is
// looked up by and its colour kind. The window appends one row per side and step; the
// cells' texts are read from the record when they are painted.
// Under the result tree's lock: the steps point at its records.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class FolderStatusDecoding;
struct directory_result_file_data;

struct FolderFillSide
{
    bool placeholder = true; // the row is not on this side, or has no name there
    int8_t colourKind = -1;  // FolderTextColourIndex's kind; -1 for a placeholder
    // The status image's codes: the side's own, or in the middle pane of a 3-way
    // session the first and third sides seen from it (imageCode2 -1 otherwise).
    int imageCode1 = 0;
    int imageCode2 = -1;
};

struct FolderFillStep
{
    static constexpr long npos = -1;
    directory_result_file_data* record = nullptr;
    long parent = npos; // the parent's step; npos for a top row
    FolderFillSide sides[3];
};

// The colour kind of a side's display code: 1 identical, 2 different, 3 newer, 4 older,
// 5 present without a comparison state; -1 absent.
int FolderColourKind(uint8_t code);

// The steps of the rows from first along the shown chain. compareMode 2 is 3-way.
std::vector<FolderFillStep> PlanFolderFill(directory_result_file_data* first, int compareMode,
                                           int sideCount, FolderStatusDecoding& status);
