#include "ORVThemes/wx/DisplayQueries.h"

#include <wx/display.h>

#include <algorithm>

namespace orvThemes {

bool isRetinaDisplayAttached()
{
    double largest = 1.0;
    for (unsigned int index = 0; index < wxDisplay::GetCount(); ++index)
        largest = std::max(largest, wxDisplay(index).GetScaleFactor());
    return largest > 1.0;
}

} // namespace orvThemes
