// The result tree of a folder session: one row per folder and per file name found on
// any of the two or three sides, with the trees of earlier comparisons kept so that
// comparing the same folders again resumes from them. It links rows in name order,
// merges a row into an existing one of the same name, has file pairs judged
// (FilePairJudge) as they are inserted, rolls folder states up, refreshes sides
// after file operations, decides which rows are shown, numbers them and swaps sides.
// It owns every row linked into it.
//
// Every child list is kept in ascending order of name by plain comparison of wide
// characters (case-sensitive); files and folders are two lists. Insertion walks from
// a cursor (the row inserted last into the same list), so the sorted listings of a
// comparison are inserted in linear time.
//
// Locking: the engine's tree lock (CDirResultNew::TreeLock) guards every row and
// the kept trees; the callers of this class take it (see CDirResultNew.h).
#pragma once

#include <cstdint>

class CDirResultNew;
struct directory_result_file_data;

// Which options made a verdict: a kept verdict made under other options is judged
// again.
using JudgeSignature = uint32_t;

class CDirResultNewList
{
public:
    explicit CDirResultNewList(CDirResultNew& engine);
    ~CDirResultNewList();
    CDirResultNewList(const CDirResultNewList&) = delete;
    CDirResultNewList& operator=(const CDirResultNewList&) = delete;

    // Insertion. hint: the row inserted last into the same child list of the same
    // folder (or none); it becomes the inserted or merged row.

    // Links row below folder (none: a top row), or merges it into the folder row of the
    // same name (root-chain rows: of the same side paths) and frees nothing: the
    // caller keeps an unlinked row. folder becomes the linked or existing row. With
    // newRoot and no folder the row starts a new kept tree. True when linked.
    bool InsertFolderItem(directory_result_file_data*& folder, directory_result_file_data* row,
                          directory_result_file_data*& hint, int newRoot, int mergeNames);
    // Links row into parent's files and judges it (judge set, two or more sides
    // available), or merges it into the row of the same name, judging that again when
    // it changed. True when row was linked; otherwise the caller still owns row.
    bool InsertFileItem(directory_result_file_data* parent, directory_result_file_data* row,
                        directory_result_file_data*& hint, int judge, bool listingOnly);

    // Freeing.
    void RemoveFolders();
    void CleanFolderList(directory_result_file_data*& first, int single);
    void CleanFilesList(directory_result_file_data*& first);
    // Frees one row (and what is below it), detaching it from the shown chain first.
    void FreeRow(directory_result_file_data* row);

    // Finding.
    directory_result_file_data* FindResultRoot(const wchar_t* p0, const wchar_t* p1,
                                               const wchar_t* p2);
    bool GetDirResultFromList(const wchar_t* p0, const wchar_t* p1, const wchar_t* p2,
                              directory_result_file_data*& start, int fromRoot);
    uint64_t GetFoldersCount(directory_result_file_data* start);
    directory_result_file_data* GetFirstFolderItem() const { return m_root; }
    directory_result_file_data* SetRootItem(directory_result_file_data* row);
    void SetReComapre(int flag) { m_reCompare = flag; }
    // The options of the running comparison (see JudgeSignature).
    void SetJudgeSignature(JudgeSignature signature) { m_signature = signature; }
    JudgeSignature Signature() const { return m_signature; }
    // Puts a folder row's child lists in name order when a sort changed it.
    static void EnsureNameOrder(directory_result_file_data* folder);

    // Roll-up (folder states from their children).
    void UpdateParentsInList(directory_result_file_data* folder, int walkUp, int noRepaint,
                             int texts, bool refreshFiles);
    uint64_t CompareFoldersInList(directory_result_file_data* folder, int recursive, int noRepaint,
                                  int texts, bool refreshFiles);
    void ClearUpdated(directory_result_file_data* folder);

    // Refresh after file operations: drops the sides and rows that are gone.
    int UpdateResultList(directory_result_file_data* folder, bool top, int dropThird, int force,
                         const int remote[3]);
    void RemoveFilesFromList(int side, directory_result_file_data* first);
    bool RemoveFolderFromList(directory_result_file_data*& folder,
                              directory_result_file_data*& previous);

    // Shown rows.
    bool FilterDisplayFoldersAndFiles(const directory_result_file_data* row);
    directory_result_file_data* ReNumber(directory_result_file_data* folder, uint32_t& counter,
                                         int& anyHidden, directory_result_file_data* previous,
                                         int reset);
    void ResetVisible(directory_result_file_data* folder);
    void ShowChild(directory_result_file_data* folder, int show);
    void GetVisibleCount(const directory_result_file_data* folder, uint32_t& counter);
    void SetHideListsActive(bool active) { m_hideListsActive = active; }

    // Side swap (sides 1-based: 1 and 2, 1 and 3, or 2 and 3).
    void FlipDirFileData(int a, int b, directory_result_file_data* row);
    void FlipFolderData(int a, int b, directory_result_file_data* folder, int includeSelf);

private:
    struct stDirResultRoot
    {
        directory_result_file_data* root = nullptr;
        stDirResultRoot* next = nullptr;
        uint8_t builtWithRootsHidden = 0;
    };

    bool MergeFolder(directory_result_file_data* existing, directory_result_file_data* row,
                     int mergeNames, bool onlyMissingPaths);
    void LinkFolder(directory_result_file_data* folder, directory_result_file_data* row,
                    directory_result_file_data* after);
    void LinkFile(directory_result_file_data* parent, directory_result_file_data* row,
                  directory_result_file_data* after, int judge, bool listingOnly);
    void MergeFile(directory_result_file_data* parent, directory_result_file_data* existing,
                   directory_result_file_data* row, int judge, bool listingOnly);
    // Forgets what an earlier scan found of row on side s (0-2).
    static void DropFileSide(directory_result_file_data* row, int s);
    void Judge(directory_result_file_data* parent, directory_result_file_data* row,
               const int available[3], bool listingOnly);
    bool InsertTopRow(directory_result_file_data*& folder, directory_result_file_data* row,
                      int newRoot);
    void FreeTree(directory_result_file_data* row);
    void UnlinkHolder(stDirResultRoot* holder);
    void RecomputeFolder(directory_result_file_data* folder, bool recursive, int noRepaint,
                         int texts, bool refreshFiles);
    bool SideGone(const directory_result_file_data* folder, int side, const wchar_t* path,
                  bool isFolder, const int remote[3], int dropThird);
    bool FileRowShown(directory_result_file_data* file, directory_result_file_data* folder,
                      int reset, int& anyHidden);
    bool HiddenByLists(const directory_result_file_data* row);

    CDirResultNew& m_engine;
    directory_result_file_data* m_root = nullptr;
    stDirResultRoot* m_firstHolder = nullptr;
    stDirResultRoot* m_lastHolder = nullptr;
    int m_reCompare = 0;
    bool m_hideListsActive = false;
    JudgeSignature m_signature = 0;
};
