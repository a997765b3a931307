// A picture's pixels as one number each, for comparing pictures.
#pragma once

#include <wx/bitmap.h>
#include <wx/image.h>

#include <vector>

inline std::vector<int> PicturePixels(const wxBitmap& bitmap)
{
    const wxImage image = bitmap.ConvertToImage();
    std::vector<int> values;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            values.push_back(image.GetRed(x, y) + 3 * image.GetGreen(x, y) +
                             7 * image.GetBlue(x, y) +
                             (image.HasAlpha() ? image.GetAlpha(x, y) : 0));
    return values;
}
