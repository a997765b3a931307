#include "ORVThemes/ThemableControl.h"

#include "ORVThemes/ThemeProperty.h"

#include <set>
#include <vector>

namespace orvThemes {
namespace {

// Ordered by address; lives until exit so objects destroyed during static
// destruction still find it.
std::set<ThemableControl*>& Controls()
{
    static auto* controls = new std::set<ThemableControl*>;
    return *controls;
}

bool IsLive(ThemableControl* control)
{
    return Controls().count(control) != 0;
}

} // namespace

ThemableControl::ThemableControl(int context) : context_(context)
{
    Controls().insert(this);
}

ThemableControl::~ThemableControl()
{
    if (registered_)
        Controls().erase(this);
}

void ThemableControl::NotifyDestroy()
{
    Controls().erase(this);
    registered_ = false;
}

void ThemableControl::ApplyThemes()
{
    // A control's ApplyTheme may create or destroy others: walk a snapshot and ask
    // the registry before every call.
    const std::vector<ThemableControl*> snapshot(Controls().begin(), Controls().end());
    for (ThemableControl* control : snapshot) {
        if (!IsLive(control) || !control->themingEnabled_)
            continue;
        if (ThemeProperty* property = control->GetThemeProperty())
            property->Load(control->context_);
        control->ApplyTheme();
        if (IsLive(control))
            control->RefreshAfterTheme();
    }
    for (ThemableControl* control : snapshot)
        if (IsLive(control) && control->themingEnabled_)
            control->AfterThemesApplied();
}

} // namespace orvThemes
