#include "sessions/SessionListElement.h"

#include "sessions/SessionFields.h"
#include "sessions/SessionOptionText.h"

namespace {

const wxChar kGroupSeparator = '^';

// A session string with just the fields of its mode, as every writer leaves it.
bool IsExactSession(const wxString& text)
{
    const std::vector<wxString> fields = SplitSessionFields(text);
    if (fields.size() < 3)
        return false;
    return fields.size() == SessionFieldCount(static_cast<int>(ReadDecimal(fields[2])));
}

// A group's members, or a lone top-level session, are all exact strings.
bool IsExact(const std::vector<wxString>& pieces)
{
    if (pieces.size() == 1)
        return IsExactSession(pieces[0]);
    for (size_t i = 1; i < pieces.size(); ++i)
        if (!IsExactSession(pieces[i]))
            return false;
    return true;
}

// A separator at the very end adds no piece.
std::vector<wxString> Pieces(const wxString& element, bool escaped)
{
    std::vector<wxString> pieces =
        escaped ? SplitEscaped(element, kGroupSeparator) : SplitPlain(element, kGroupSeparator);
    if (pieces.size() > 1 && pieces.back().empty() && element.EndsWith(wxString(kGroupSeparator)))
        pieces.pop_back();
    return pieces;
}

} // namespace

// An escaped element reads into exact session strings only when read escaped; an
// older one, whose label may end in a backslash, reads exact as it stands or not at all.
zdSessionListElement ReadSessionListElement(const wxString& element)
{
    const wxString separator(kGroupSeparator);
    std::vector<wxString> pieces = Pieces(element, false);
    bool plain = true;
    if (element.Find(kGroupSeparator) != wxNOT_FOUND && !IsExact(pieces)) {
        std::vector<wxString> escaped = Pieces(element, true);
        if (IsExact(escaped)) {
            pieces = std::move(escaped);
            plain = false;
        }
    }
    zdSessionListElement read;
    // "G^" is a group without members.
    const bool trailing = plain && element.EndsWith(separator);
    if (pieces.size() == 1 && !trailing && pieces[0].Find(';') != wxNOT_FOUND) {
        read.session = pieces[0];
        return read;
    }
    read.group = true;
    read.label = pieces[0];
    read.members.assign(pieces.begin() + 1, pieces.end());
    return read;
}

wxString WriteGroupElement(const wxString& label, const std::vector<wxString>& members)
{
    if (members.empty())
        return wxString();
    std::vector<wxString> pieces{label};
    pieces.insert(pieces.end(), members.begin(), members.end());
    // The reader drops a separator at the very end, which would take an empty last member.
    const wxString closing = members.back().empty() ? wxString(kGroupSeparator) : wxString();
    return JoinEscapedWhenNeeded(pieces, kGroupSeparator) + closing;
}

wxString WriteSessionElement(const wxString& session)
{
    return JoinEscapedWhenNeeded({session}, kGroupSeparator);
}
