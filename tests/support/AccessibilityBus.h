// The accessibility bus of a desktop, for the programs a test starts: the launcher of
// the desktop's accessibility services on a session bus of the test's own, through
// which the toolkit publishes what each window shows as text (labels, the messages of
// boxes, buttons, check boxes, tabs, entries, the rows of native lists). A journey asks
// the program this way instead of reading its screen wherever the toolkit publishes
// the text; lists the program draws itself stay for the screen.
#pragma once

#include "support/DesktopProgram.h"
#include "support/ServerProcess.h"
#include "support/TempDir.h"

#include <memory>
#include <string>
#include <vector>

class AccessibilityBus
{
public:
    // On the session bus at address ("unix:path=..."). Throws std::runtime_error when
    // the launcher does not come up.
    explicit AccessibilityBus(const std::string& sessionBus);
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    // For DesktopProgram::Start: the session bus, and the toolkit's bridge switched on.
    std::vector<std::string> Environment() const;
    // The texts of the program's window in front, one a line, in the window's order;
    // empty when none of its windows is in front.
    std::string ActiveWindowText(DesktopProgram& desktop) const;
    // The items of the menu bar of the program's window in front, one a line as
    // "Menu/Item" followed by "\ton" when it can be chosen, "\toff" when not.
    std::string MenuItems(DesktopProgram& desktop) const;
    // Waits until the window in front holds text: what a box says once it is there.
    bool WaitForText(DesktopProgram& desktop, const std::string& text,
                     DesktopProgram::Limit limit = std::chrono::seconds(20)) const;

private:
    std::string WindowTexts(DesktopProgram& desktop, const std::vector<std::string>& options) const;

    std::string sessionBus_;
    TempDir dir_;
    std::unique_ptr<ServerProcess> launcher_;
};
