#include "comparewindow/model/SessionFields.h"

#include "comparewindow/model/SessionOptionText.h"
#include "comparewindow/model/stSessionSettings.h"

namespace {

const wxChar kSeparator = ';';
const wxChar kEscape = '\\';

// Id, name, mode and the panes' paths.
size_t HeadFieldCount(int mode)
{
    return 3 + (IsThreeWayMode(mode) ? 3 : 2);
}

void AppendEscaped(wxString& out, const wxString& field)
{
    size_t backslashes = 0;
    for (wxChar c : field) {
        if (c == kEscape) {
            ++backslashes;
            continue;
        }
        out.append(c == kSeparator ? 2 * backslashes + 1 : backslashes, kEscape);
        out += c;
        backslashes = 0;
    }
    out.append(2 * backslashes, kEscape);
}

std::vector<wxString> SplitPlain(const wxString& text)
{
    std::vector<wxString> fields(1);
    for (wxChar c : text) {
        if (c == kSeparator)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

// A run of n backslashes before a ";" stands for n / 2 of them; an odd run makes the
// ";" part of the field. A run at the end is halved too.
std::vector<wxString> SplitEscaped(const wxString& text)
{
    std::vector<wxString> fields(1);
    size_t backslashes = 0;
    for (wxChar c : text) {
        if (c == kEscape) {
            ++backslashes;
            continue;
        }
        if (c == kSeparator) {
            fields.back().append(backslashes / 2, kEscape);
            if (backslashes % 2 == 1)
                fields.back() += c;
            else
                fields.emplace_back();
        } else {
            fields.back().append(backslashes, kEscape);
            fields.back() += c;
        }
        backslashes = 0;
    }
    fields.back().append(backslashes / 2, kEscape);
    return fields;
}

} // namespace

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

wxString JoinSessionFields(const std::vector<wxString>& fields)
{
    bool escape = false;
    for (const wxString& field : fields)
        escape = escape || field.Find(kSeparator) != wxNOT_FOUND;
    wxString out;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += kSeparator;
        if (escape)
            AppendEscaped(out, fields[i]);
        else
            out += fields[i];
    }
    return out;
}

std::vector<wxString> SplitSessionFields(const wxString& text)
{
    std::vector<wxString> plain = SplitPlain(text);
    std::vector<wxString> escaped = SplitEscaped(text);
    if (escaped.size() < 3)
        return plain;
    const size_t expected = SessionFieldCount(static_cast<int>(ReadDecimal(escaped[2])));
    // Escaped strings are written with exactly the fields of their mode; a plain one
    // whose name ends in a backslash, read escaped, joins two fields and has not.
    if (expected == 0 || plain.size() <= expected || escaped.size() != expected)
        return plain;
    return escaped;
}
