// The entries a right click on a row of a folder comparison offers to the load commands:
// the row as it exists on each side, and the pane selections the load commands made of
// them for the next opening of a row's files. User-interface thread.
#pragma once

#include "comparewindow/model/FolderRowOpening.h"

struct directory_result_file_data;

class FolderOpenCandidates
{
public:
    // Records the row for each side that holds it; archiveSides: bit s for an archive
    // side s + 1. A row without a name changes nothing.
    void SetCandidates(const directory_result_file_data& row, unsigned archiveSides);
    // Side candidate 1-3 (empty: side 0).
    FolderOpenSelection Candidate(int side) const;
    // Makes side's candidate the selection of pane 1-3; false when the side has none.
    bool SetSelectedFile(int pane, int side);
    // The selection of pane 1-3; empty for another pane.
    FolderOpenSelection GetSelected(int pane) const;
    void ResetFileToLoad();
    // Empties side 1-3's candidate, once a load command has taken it.
    void ResetCandidate(int side);
    // The three pane selections, as an opening takes them.
    void CopySelections(FolderOpenSelection (&into)[3]) const;

private:
    FolderOpenSelection m_sides[3];
    FolderOpenSelection m_panes[3];
};
