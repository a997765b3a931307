/*
 * Asks the sessions to close in order, undoing earlier consents at the first refusal.
 */
#include "mainframe/zdxSessionCloser.h"

#include "mainframe/zdxClosableSession.h"

std::optional<wxArrayString> CloseSessions(const std::vector<zdxClosableSession*>& sessions)
{
    for (auto session = sessions.begin(); session != sessions.end(); ++session)
        if (!(*session)->QueryClose()) {
            // Stops before the refusing session: if the third refuses, the first two get KeepOpen.
            for (auto agreed = sessions.begin(); agreed != session; ++agreed)
                (*agreed)->KeepOpen();
            return std::nullopt;
        }
    wxArrayString strings;
    for (zdxClosableSession* session : sessions)
        strings.Add(session->SessionString());
    return strings;
}
