/*
 * Sorts modes 1 to 7 into one kind each; another number, such as -1, fits none.
 */
#include "sessions/stSessionSettings.h"

bool IsFolderMode(int mode)
{
    return mode == 1 || mode == 2 || mode == 7;
}

bool IsTextMode(int mode)
{
    return mode == 3 || mode == 4;
}

bool IsBinaryMode(int mode)
{
    return mode == 5 || mode == 6;
}

bool IsThreeWayMode(int mode)
{
    return mode == 2 || mode == 4;
}
