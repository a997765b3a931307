// What a job builder asks of the owner of sides that are not plain folders (archive
// sides, whose entries live in an unpack folder): the folders the job works in, and
// whether the filled lists may change those sides. User-interface thread.
#pragma once

#include <wx/string.h>

class CDirMergeD3M;

class SyncJobSides
{
public:
    virtual ~SyncJobSides() = default;
    // roots: the pair's side paths, each replaced by the folder the job works in;
    // false with why when a side cannot take part.
    virtual bool MapRoots(CDirMergeD3M& job, wxString roots[2], wxString& why) = 0;
    // False with why when the lists change a side that cannot be written.
    virtual bool CheckLists(const CDirMergeD3M& job, wxString& why) = 0;
};
