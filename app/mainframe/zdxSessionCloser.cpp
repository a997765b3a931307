#include "mainframe/zdxSessionCloser.h"

#include "mainframe/zdxClosableSession.h"

std::optional<wxArrayString> CloseSessions(const std::vector<zdxClosableSession*>& sessions)
{
    for (zdxClosableSession* session : sessions)
        if (!session->QueryClose())
            return std::nullopt;
    wxArrayString strings;
    for (zdxClosableSession* session : sessions)
        strings.Add(session->SessionString());
    return strings;
}
