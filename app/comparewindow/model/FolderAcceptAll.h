// Accept All and the merge of selected rows in a folder session: which rows a copy in
// one direction takes (Accept All: every differing top-level item present on the
// source side), the folders each is copied between, and what the question before the copy says it
// will do (files and folders copied, existing files replaced, bytes). Reads the result tree; the
// caller holds the tree's lock and no run of the window is active. A folder copied to a
// side that lacks it, whose contents the comparison did not list, is read from the disk
// (from the archive on an archive side): it is copied whole.
#pragma once

#include "comparewindow/model/UnlistedFolderContents.h"

#include <cstdint>
#include <vector>
#include <wx/string.h>

struct directory_result_file_data;

// A direction 0-5: 1->2, 1->3, 2->1, 2->3, 3->1, 3->2. The pair's first side is the
// lower-numbered one; pairType 1 sides 1-2, 2 sides 2-3, 3 sides 1-3.
struct FolderCopyDirection
{
    int pairType = 0;
    int sourceSide = 0; // 1-3
    int targetSide = 0;
    int firstSide = 0;
    int secondSide = 0;
    bool leftToRight = false;
};

// False for a direction above 5.
bool FolderCopyDirectionOf(int direction, FolderCopyDirection& out);

struct FolderCopyItem
{
    directory_result_file_data* row = nullptr;
    wxString left;  // the folder of the pair's first side the row is copied from or to
    wxString right; // likewise the second side's, ending in "/"
};

// A folder row whose contents on the source side were read from the disk.
struct FolderCopyUnlisted
{
    const directory_result_file_data* row = nullptr;
    UnlistedContents contents;
};

struct FolderCopyPlan
{
    FolderCopyDirection direction;
    wxString pairRoots[2]; // the compared folders of the pair's first and second side
    std::vector<FolderCopyItem> items;
    int files = 0;    // files written on the target side
    int folders = 0;  // folders made on the target side
    int replaced = 0; // of the files, those that replace a different file
    uint64_t bytes = 0;
    std::vector<FolderCopyUnlisted> unlisted;
    // The archive the source side is (empty for a folder): its unlisted folders are
    // read from it.
    wxString sourceArchive;
    bool promptReplaceNewer = true; // ask before an older file replaces a newer one
    // The question speaks of marked files to copy or overwrite: always for Accept All,
    // for a merge of selected rows when one of them is on every side compared; else of
    // selected files to copy.
    bool overwrites = true;
};

// The plan of Accept All over the rows shown from the tree's root (along shown_next):
// the top-level items, each present on the source side and not identical on both.
// roots are the sides' root folders (index side-1), ending in "/". displayRoot: the
// compared folders' own row decides for all of them.
FolderCopyPlan PlanFolderAcceptAll(directory_result_file_data* root, const FolderCopyDirection& d,
                                   const wxString roots[3], bool displayRoot, int compareMode);

// The plan of a merge of the selected rows, in their order: the compared folders' own
// row stands for everything in them, any other row for itself (a folder with its rows);
// a row below a selected folder goes with that folder. Rows absent on the source side
// are left out.
FolderCopyPlan PlanFolderMerge(directory_result_file_data* root,
                               const std::vector<directory_result_file_data*>& selected,
                               const FolderCopyDirection& d, const wxString roots[3],
                               int compareMode);

// Why the copy must not run (empty: it may): a side whose listing is incomplete in
// some folder below the compared ones.
wxString FolderCopyRefusal(directory_result_file_data* root, const FolderCopyDirection& d);

// Why a merge of selected rows must not run (empty: it may): a row it takes, or a
// shown row below one, that could not be read on the source or the target side, or a
// folder whose contents could not be read from the disk.
wxString FolderRowsRefusal(const FolderCopyPlan& plan);
// The last of those: a folder whose contents could not be read from the disk.
wxString FolderUnlistedRefusal(const FolderCopyPlan& plan);

// The question before the copy.
wxString FolderCopyQuestion(const FolderCopyPlan& plan);

// The question's state word (zdxPromptState) from the remembered one: a remembered
// answer stands only for copies that replace nothing.
unsigned FolderCopyQuestionState(unsigned remembered, const FolderCopyPlan& plan);
// The word to remember after the question was asked with state asked (and rewritten by
// the answer): a question asked only because files are replaced leaves the remembered
// answer as it was.
unsigned FolderCopyStateAfter(unsigned remembered, unsigned asked);
