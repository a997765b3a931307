// What a right click on a folder row offers the load commands, and what they choose.
#include "comparewindow/model/FolderOpenCandidates.h"

#include "folders/directory_result_file_data.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Feeds hand-made rows to the candidate store and reads back what it holds for each side and pane.
// CandidateRow owns the strings its record points into, so it must outlive the record's use. Data
// flows from a row to the candidates of the sides that hold it, and from there, by a load command,
// to a pane's selection. Candidates and selections are reset separately.
struct CandidateRow
{
    // present is a bit mask with side 1 in the lowest bit: 7 is all three sides, 3 the first two,
    // 2 side 2 alone.
    CandidateRow(const std::wstring& entry, unsigned present, bool folder) : name(entry)
    {
        for (int s = 0; s < 3; ++s) {
            // A file's path is its containing folder, /A/ for side 1, while a folder row's path
            // includes the folder itself, /A/sub/.
            folders[s] =
                std::wstring(L"/") + wchar_t(L'A' + s) + L"/" + (folder ? entry + L"/" : L"");
            // The path is set even for a side that lacks the entry, so only the status bit tells
            // whether the side holds it.
            record.path[s] = folders[s].data();
            if (present & (1u << s))
                record.status |= ZdSideBit(ZD_ST_PRESENT, s);
        }
        record.name = name.data();
        if (folder)
            record.view_flags |= ZD_VIEW_OWNS_PATHS;
    }
    std::wstring name;
    std::wstring folders[3];
    directory_result_file_data record{};
};

// Rows are offered one after another to the same store, so each check also shows what the earlier
// rows left behind.
TEST(FolderOpenCandidates, ARightClickRecordsTheRowOnEverySideThatHoldsIt)
{
    FolderOpenCandidates candidates;
    CandidateRow file(L"f.txt", 7, false);
    candidates.SetCandidates(file.record, 0);
    for (int side = 1; side <= 3; ++side) {
        const FolderOpenSelection c = candidates.Candidate(side);
        EXPECT_EQ(c.side, side);
        EXPECT_EQ(c.name, "f.txt");
        EXPECT_EQ(c.folder.ToStdWstring(), file.folders[side - 1]);
        EXPECT_EQ(c.flags, 0);
    }

    // A folder row: no name, the folder's own path; an archive side says so.
    CandidateRow folder(L"sub", 3, true);
    // The second argument is a mask of archive sides: 2 is the second bit, so only side 2 gains
    // the archive flag.
    candidates.SetCandidates(folder.record, 2);
    EXPECT_EQ(candidates.Candidate(1).name, "");
    EXPECT_EQ(candidates.Candidate(1).folder, "/A/sub/");
    EXPECT_EQ(candidates.Candidate(1).flags, FolderOpenSelection::kFolderRow);
    EXPECT_EQ(candidates.Candidate(2).flags,
              FolderOpenSelection::kFolderRow | FolderOpenSelection::kArchiveSide);
    EXPECT_EQ(candidates.Candidate(3).name, "f.txt") << "side 3 lacks the folder";

    // A row on side 2 only changes side 2.
    CandidateRow right(L"r.txt", 2, false);
    candidates.SetCandidates(right.record, 0);
    EXPECT_EQ(candidates.Candidate(1).folder, "/A/sub/");
    EXPECT_EQ(candidates.Candidate(2).name, "r.txt");
    EXPECT_EQ(candidates.Candidate(3).name, "f.txt");

    // A row without a name changes nothing.
    CandidateRow unnamed(L"", 7, false);
    // The row claims to be on all three sides, so only its empty name can be what keeps it out.
    candidates.SetCandidates(unnamed.record, 0);
    EXPECT_EQ(candidates.Candidate(2).name, "r.txt");
    // Side numbers outside 1 to 3 give an empty selection, recognisable by side 0.
    EXPECT_EQ(candidates.Candidate(0).side, 0);
    EXPECT_EQ(candidates.Candidate(4).side, 0);
}

TEST(FolderOpenCandidates, TheLoadCommandsChooseCandidatesForThePanesUntilReset)
{
    FolderOpenCandidates candidates;
    EXPECT_FALSE(candidates.SetSelectedFile(1, 2)) << "no candidate yet";
    CandidateRow file(L"f.txt", 3, false);
    candidates.SetCandidates(file.record, 0);
    // The pane comes first and the candidate's side second: pane 2 now loads what side 1 offered.
    EXPECT_TRUE(candidates.SetSelectedFile(2, 1));
    EXPECT_FALSE(candidates.SetSelectedFile(1, 3)) << "side 3 lacks the row";
    EXPECT_FALSE(candidates.SetSelectedFile(4, 1));
    EXPECT_EQ(candidates.GetSelected(2).side, 1);
    EXPECT_EQ(candidates.GetSelected(2).folder, "/A/");
    // The refused call for pane 1 left it without a choice.
    EXPECT_EQ(candidates.GetSelected(1).side, 0);
    EXPECT_EQ(candidates.GetSelected(5).side, 0);
    FolderOpenSelection panes[3];
    candidates.CopySelections(panes);
    // The array counts from 0, so pane 2 is at index 1.
    EXPECT_EQ(panes[1].name, "f.txt");
    candidates.ResetFileToLoad();
    EXPECT_EQ(candidates.GetSelected(2).side, 0);
    EXPECT_EQ(candidates.Candidate(1).side, 1) << "the candidates stay";

    // A candidate taken is gone; the choice made of it stays, the other sides' too.
    EXPECT_TRUE(candidates.SetSelectedFile(1, 2));
    // Pane 1 keeps its choice of side 2 after that candidate is gone, but no pane can choose it
    // anew.
    candidates.ResetCandidate(2);
    EXPECT_EQ(candidates.Candidate(2).side, 0);
    EXPECT_FALSE(candidates.SetSelectedFile(2, 2));
    EXPECT_EQ(candidates.GetSelected(1).side, 2);
    EXPECT_EQ(candidates.Candidate(1).side, 1);
    // Out-of-range sides are ignored; 0 does not mean all sides.
    candidates.ResetCandidate(0);
    candidates.ResetCandidate(4);
    EXPECT_EQ(candidates.Candidate(1).side, 1);
}

} // namespace
