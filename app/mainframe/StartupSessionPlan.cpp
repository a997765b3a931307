/*
 * Plans the start from the inputs alone: a run profile gets the default plan, otherwise the
 * sessions to reopen are settled before the switches cut them to one.
 */
#include "mainframe/StartupSessionPlan.h"

#include "mainframe/CompareModeNames.h"

zdxStartupSessionPlan PlanStartupSessions(const zdxStartupSessionInputs& inputs)
{
    zdxStartupSessionPlan plan;
    if (inputs.runProfile)
        return plan;
    const bool reload = inputs.reloadPrevious && inputs.commandLine != zdxCommandLineStart::kPaths;
    if (reload)
        for (const wxString& session : inputs.lastSessions)
            if (!session.empty())
                plan.reopen.push_back(session);
    if (inputs.commandLine == zdxCommandLineStart::kSwitchesOnly && !plan.reopen.empty()) {
        plan.reopen.resize(1);
        plan.reopenedCompare = false;
    }
    // A kept mode without a name, like a first run, gives mode 3.
    const bool known = !CompareModeName(inputs.keptMode).empty();
    plan.newSessionMode = inputs.firstRun || !known ? 3 : inputs.keptMode;
    return plan;
}
