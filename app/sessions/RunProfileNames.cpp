#include "sessions/RunProfileNames.h"

#include "sessions/SessionIdentity.h"
#include "sessions/SessionListElement.h"

#include <algorithm>

bool SavedSessionsNameProfile(const wxArrayString& stored, const wxString& name)
{
    const auto named = [&](const wxString& session) {
        return SessionName(session).IsSameAs(name, false);
    };
    for (const wxString& text : stored) {
        const zdSessionListElement element = ReadSessionListElement(text);
        if (!element.group) {
            if (!element.session.empty() && named(element.session))
                return true;
        } else if (!element.members.empty() &&
                   (element.label.IsSameAs(name, false) ||
                    std::any_of(element.members.begin(), element.members.end(), named))) {
            return true;
        }
    }
    return false;
}
