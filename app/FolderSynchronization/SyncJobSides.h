// What a job builder asks of the owner of sides that are not plain folders (archive
// sides, whose entries live in an unpack folder): the folders the job works in, and
// what of the filled lists would change sides that are never written. User-interface
// thread.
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
    // Takes out of the lists every copy into and deletion on a side that is never
    // written; one line for each ("path: why"), empty when nothing was taken out.
    virtual wxString LeaveOutUnwritten(CDirMergeD3M& job) = 0;
};
