// What the main window opens at start and which of it compares at once. The last
// run's sessions come back compared, each with the options it was saved with. A
// command line that names files or folders is the start's comparison: it goes into one
// new session made from the Preferences, never into a reopened session, whose saved
// options would win over the Preferences.
#pragma once

#include <wx/string.h>

#include <vector>

// What the command line asks of the start.
enum class zdxCommandLineStart
{
    kNothing,
    kSwitchesOnly, // they go to the first reopened session
    kPaths,
};

struct zdxStartupSessionInputs
{
    bool runProfile = false; // the profile opens its sessions later, by name
    bool reloadPrevious = true;
    bool firstRun = false;
    zdxCommandLineStart commandLine = zdxCommandLineStart::kNothing;
    std::vector<wxString> lastSessions; // the session strings open at the last exit
    int keptMode = 0;                   // the compare mode active at the last exit
};

struct zdxStartupSessionPlan
{
    // Reopened in this order.
    std::vector<wxString> reopen;
    // The reopened sessions compare at once; when false, the command line's switches
    // reach the one reopened session before it compares.
    bool reopenedCompare = true;
    // The mode of the new session opened when none of reopen opens; 0 opens none.
    int newSessionMode = 0;
};

zdxStartupSessionPlan PlanStartupSessions(const zdxStartupSessionInputs& inputs);
