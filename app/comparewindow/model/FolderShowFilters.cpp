/*
 * Maps show commands to presets, toggles filter bits and holds the filter shared by the
 * application.
 */
#include "comparewindow/model/FolderShowFilters.h"

namespace zdShowFilter {
namespace {

int g_applicationFilter = 0;

} // namespace

int Toggled(int filter, int bits)
{
    // A partly set group is completed first: toggling 33 turns 1 into 33, and 33 into 0.
    return (filter & bits) == bits ? filter & ~bits : filter | bits;
}

int PresetOfViewCommand(int commandId)
{
    switch (commandId) {
    case 30032:
        return kPresetAll;
    case 30033:
        return kPresetDifferences;
    case 30034:
        return kPresetMatching;
    default:
        return -1;
    }
}

int ApplicationFilter()
{
    return g_applicationFilter;
}

void SetApplicationFilter(int filter)
{
    g_applicationFilter = filter;
}

} // namespace zdShowFilter
