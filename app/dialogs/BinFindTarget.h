// What the binary Find dialog needs of its compare window: the binary controller's
// find record and its search. The compare window implements it; tests use a fake.
#pragma once

#include "binary/BinFindParams.h"

class zdxBinFindTarget
{
public:
    virtual ~zdxBinFindTarget() = default;
    // The controller's find record; null while the window has no session or controller.
    virtual stBinFindParams* GetFindParams() = 0;
    // Searches with the record as it stands (the controller reports a failed search).
    virtual int FindNext() = 0;
};
