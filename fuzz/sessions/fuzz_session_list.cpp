// The saved-session list comes from the settings file. Input: one stored element.
// Whatever it holds, what is read from it is written as an element that reads back to
// the same group or session.
#include "driver/FuzzInput.h"
#include "sessions/SessionFields.h"
#include "sessions/SessionListElement.h"
#include "sessions/SessionOptionText.h"

#include <vector>

namespace {

// An escaped element is told from an older one by its exact session strings; a UUID
// holding "^", or a last field ending in one (escaped, it ends in a backslash before a
// separator), could read exact either way, and no writer makes one: the last field is
// a number in every mode.
bool Distinguishable(const wxString& session)
{
    const std::vector<wxString> fields = SplitSessionFields(session);
    return fields.size() >= 3 &&
           fields.size() == SessionFieldCount(static_cast<int>(ReadDecimal(fields[2]))) &&
           fields[0].Find('^') == wxNOT_FOUND && !fields.back().EndsWith("^");
}

bool RoundTrips(const zdSessionListElement& read)
{
    std::vector<wxString> pieces = read.members;
    pieces.push_back(read.group ? read.label : read.session);
    bool caret = false;
    for (const wxString& piece : pieces)
        caret = caret || piece.Find('^') != wxNOT_FOUND;
    if (!caret)
        return true;
    if (!read.group)
        return Distinguishable(read.session);
    for (const wxString& member : read.members)
        if (!Distinguishable(member))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const wxString text = TextOf(std::string(reinterpret_cast<const char*>(data), size));
    const zdSessionListElement first = ReadSessionListElement(text);
    if (first.group && first.members.empty())
        return 0;
    if (!first.group && first.session.Find(';') == wxNOT_FOUND)
        return 0;
    if (!RoundTrips(first))
        return 0;
    const wxString written = first.group ? WriteGroupElement(first.label, first.members)
                                         : WriteSessionElement(first.session);
    const zdSessionListElement second = ReadSessionListElement(written);
    FUZZ_CHECK(second.group == first.group);
    FUZZ_CHECK(second.label == first.label);
    FUZZ_CHECK(second.session == first.session);
    FUZZ_CHECK(second.members == first.members);
    return 0;
}
