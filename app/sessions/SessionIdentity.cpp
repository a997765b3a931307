#include "sessions/SessionIdentity.h"

#include "sessions/SessionFields.h"
#include "sessions/SessionOptionText.h"

#include <vector>

namespace {

wxString Field(const wxString& text, size_t index)
{
    const std::vector<wxString> fields = SplitSessionFields(text);
    return index < fields.size() ? fields[index] : wxString();
}

} // namespace

// Without a backslash before the first ";" both readings of the string agree on field 1.
wxString SessionUuid(const wxString& text)
{
    const size_t at = text.find(';');
    const wxString first = text.substr(0, at);
    return first.find('\\') == wxString::npos ? first : Field(text, 0);
}

wxString SessionName(const wxString& text)
{
    return Field(text, 1);
}

int GetSessionType(const wxString& text, wxString* name)
{
    if (text.empty())
        return 3;
    if (name)
        *name = Field(text, 1);
    const long mode = ReadDecimal(Field(text, 2));
    return mode >= 8 ? -1 : static_cast<int>(mode);
}

wxString WithSessionName(const wxString& text, const wxString& name)
{
    std::vector<wxString> fields = SplitSessionFields(text);
    if (fields.size() < 2)
        fields.resize(2);
    fields[1] = name;
    return JoinSessionFields(fields);
}

wxString WithSessionUuid(const wxString& text, const wxString& uuid)
{
    const wxString old = SessionUuid(text);
    if (!old.empty()) {
        wxString renewed = text;
        renewed.Replace(old, uuid);
        return renewed;
    }
    std::vector<wxString> fields = SplitSessionFields(text);
    fields[0] = uuid;
    return JoinSessionFields(fields);
}
