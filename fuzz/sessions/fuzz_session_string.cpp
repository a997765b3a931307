// Session strings are stored in the settings and handed between windows: tokens
// joined by ";", the identity, name, compare mode and the sides' paths first. Input:
// the session string. Any string must read, and the header of a read session must
// read back to the same session; the session's type must be its mode.
#include "driver/FuzzInput.h"
#include "sessions/zdSessionDetails.h"

namespace {

bool SameHeader(const zdSessionDetails& a, const zdSessionDetails& b)
{
    if (a.m_strUUID != b.m_strUUID || a.m_strName != b.m_strName ||
        a.m_nCompareMode != b.m_nCompareMode)
        return false;
    for (int side = 1; side <= a.ObjectCount(); ++side)
        if (a.Side(side).path != b.Side(side).path ||
            a.Side(side).pathGiven != b.Side(side).pathGiven)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const wxString session = TextOf(input.Rest());
    zdSessionDetails details;
    wxString name;
    const int type = zdSessionDetails::GetSessionType(session, &name);
    if (!details.ReadHeaderTokens(session)) {
        Check(details.m_nCompareMode == 3 && details.m_strUUID.empty());
        return 0;
    }
    Check(type == details.m_nCompareMode && name == details.m_strName);
    Check(details.ObjectCount() == (type == 2 || type == 4 ? 3 : 2));

    const wxString header = details.HeaderTokens();
    zdSessionDetails again;
    Check(again.ReadHeaderTokens(header));
    Check(SameHeader(again, details) && again.HeaderTokens() == header);
    return 0;
}
