// The menu items and tools the main window turned off while a dialog held the focus,
// with the state each had before. A command whose rules never answer its update query
// would otherwise stay off once the dialog has gone.
#pragma once

#include <map>
#include <optional>
#include <utility>

class zdxDisabledBehindDialog
{
public:
    // The item of that id in that menu or toolbar is being turned off; only its state
    // before the first time counts.
    void Remember(const void* owner, int id, bool wasEnabled);
    // The state to give back to an item whose query nobody answered, once; none when
    // the item was never turned off.
    std::optional<bool> TakeBack(const void* owner, int id);

private:
    std::map<std::pair<const void*, int>, bool> m_before;
};
