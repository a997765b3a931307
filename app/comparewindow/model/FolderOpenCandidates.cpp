#include "comparewindow/model/FolderOpenCandidates.h"

#include "folders/directory_result_file_data.h"

void FolderOpenCandidates::SetCandidates(const directory_result_file_data& row,
                                         unsigned archiveSides)
{
    if (!row.name || !*row.name)
        return;
    const bool folder = (row.view_flags & ZD_VIEW_OWNS_PATHS) != 0;
    for (int s = 0; s < 3; ++s) {
        if (!row.path[s] || !*row.path[s] || !(row.status & ZdSideBit(ZD_ST_PRESENT, s)))
            continue;
        FolderOpenSelection& candidate = m_sides[s];
        candidate.name = folder ? wxString() : wxString(row.name);
        candidate.folder = row.path[s];
        candidate.flags = static_cast<unsigned char>(
            (folder ? FolderOpenSelection::kFolderRow : 0) |
            (archiveSides & (1u << s) ? FolderOpenSelection::kArchiveSide : 0));
        candidate.side = s + 1;
    }
}

FolderOpenSelection FolderOpenCandidates::Candidate(int side) const
{
    return side >= 1 && side <= 3 ? m_sides[side - 1] : FolderOpenSelection();
}

bool FolderOpenCandidates::SetSelectedFile(int pane, int side)
{
    if (pane < 1 || pane > 3 || side < 1 || side > 3 || m_sides[side - 1].side == 0)
        return false;
    m_panes[pane - 1] = m_sides[side - 1];
    return true;
}

FolderOpenSelection FolderOpenCandidates::GetSelected(int pane) const
{
    return pane >= 1 && pane <= 3 ? m_panes[pane - 1] : FolderOpenSelection();
}

void FolderOpenCandidates::ResetFileToLoad()
{
    for (FolderOpenSelection& pane : m_panes)
        pane = FolderOpenSelection();
}

void FolderOpenCandidates::ResetCandidate(int side)
{
    if (side >= 1 && side <= 3)
        m_sides[side - 1] = FolderOpenSelection();
}

void FolderOpenCandidates::CopySelections(FolderOpenSelection (&into)[3]) const
{
    for (int p = 0; p < 3; ++p)
        into[p] = m_panes[p];
}
