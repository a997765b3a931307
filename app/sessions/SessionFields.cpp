#include "sessions/SessionFields.h"

#include "sessions/SessionOptionText.h"
#include "sessions/stSessionSettings.h"

namespace {

const wxChar kSeparator = ';';

// Id, name, mode and the panes' paths.
size_t HeadFieldCount(int mode)
{
    return 3 + (IsThreeWayMode(mode) ? 3 : 2);
}

} // namespace

void AppendEscaped(wxString& out, const wxString& piece, wxChar separator)
{
    size_t backslashes = 0;
    for (wxChar c : piece) {
        if (c == kEscapeChar) {
            ++backslashes;
            continue;
        }
        out.append(c == separator ? 2 * backslashes + 1 : backslashes, kEscapeChar);
        out += c;
        backslashes = 0;
    }
    out.append(2 * backslashes, kEscapeChar);
}

std::vector<wxString> SplitPlain(const wxString& text, wxChar separator)
{
    std::vector<wxString> pieces(1);
    for (wxChar c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

// A run of n backslashes before a separator stands for n / 2 of them; an odd run makes
// the separator part of the piece. A run at the end is halved too.
std::vector<wxString> SplitEscaped(const wxString& text, wxChar separator)
{
    std::vector<wxString> pieces(1);
    size_t backslashes = 0;
    for (wxChar c : text) {
        if (c == kEscapeChar) {
            ++backslashes;
            continue;
        }
        if (c == separator) {
            pieces.back().append(backslashes / 2, kEscapeChar);
            if (backslashes % 2 == 1)
                pieces.back() += c;
            else
                pieces.emplace_back();
        } else {
            pieces.back().append(backslashes, kEscapeChar);
            pieces.back() += c;
        }
        backslashes = 0;
    }
    pieces.back().append(backslashes / 2, kEscapeChar);
    return pieces;
}

size_t SessionFieldCount(int mode)
{
    if (IsFolderMode(mode))
        return HeadFieldCount(mode) + 31;
    if (IsTextMode(mode))
        return HeadFieldCount(mode) + 20;
    if (IsBinaryMode(mode))
        return HeadFieldCount(mode) + 4;
    return 0;
}

wxString JoinEscapedWhenNeeded(const std::vector<wxString>& pieces, wxChar separator)
{
    bool escape = false;
    for (const wxString& piece : pieces)
        escape = escape || piece.Find(separator) != wxNOT_FOUND;
    wxString out;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            out += separator;
        if (escape)
            AppendEscaped(out, pieces[i], separator);
        else
            out += pieces[i];
    }
    return out;
}

wxString JoinSessionFields(const std::vector<wxString>& fields)
{
    return JoinEscapedWhenNeeded(fields, kSeparator);
}

std::vector<wxString> SplitSessionFields(const wxString& text)
{
    std::vector<wxString> plain = SplitPlain(text, kSeparator);
    std::vector<wxString> escaped = SplitEscaped(text, kSeparator);
    if (escaped.size() < 3)
        return plain;
    const size_t expected = SessionFieldCount(static_cast<int>(ReadDecimal(escaped[2])));
    // Escaped strings are written with exactly the fields of their mode; a plain one
    // whose name ends in a backslash, read escaped, joins two fields and has not.
    if (expected == 0 || plain.size() <= expected || escaped.size() != expected)
        return plain;
    return escaped;
}
