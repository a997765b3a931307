// An image list that hands out its images as bitmaps with their alpha channel.
#pragma once

#include <wx/imaglist.h>

class orvImageList : public wxImageList
{
public:
    orvImageList() = default;
    orvImageList(int width, int height, bool mask = true, int initialCount = 1)
        : wxImageList(width, height, mask, initialCount)
    {
    }

    virtual wxBitmap GetAlphaBitmap(int index) const { return GetBitmap(index); }
};
