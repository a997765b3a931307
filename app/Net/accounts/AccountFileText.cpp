#include "Net/accounts/AccountFileText.h"

#include <wx/convauto.h>
#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <mutex>
#include <set>

namespace orv {

namespace {

const wxChar* SkipBlanks(const wxChar* p)
{
    while (*p && wxIsspace(*p))
        ++p;
    return p;
}

// Past the end of the escaped run that stops at stop (or at the end of the line).
const wxChar* SkipTo(const wxChar* p, wxChar stop)
{
    while (*p && *p != stop) {
        if (*p == '\\' && !*++p)
            break;
        ++p;
    }
    return p;
}

// The same judgement as the toolkit's reader makes of a line.
bool LineIsWellFormed(const wxString& line)
{
    const wxChar* p = SkipBlanks(line.wc_str());
    if (!*p || *p == ';' || *p == '#')
        return true;
    if (*p == '[') {
        p = SkipTo(p + 1, ']');
        if (*p != ']')
            return false;
        p = SkipBlanks(p + 1);
        return !*p || *p == ';' || *p == '#';
    }
    return *SkipTo(p, '=') == '=';
}

// A zero character would end the reader's text early and lose the lines after it.
bool TextIsWellFormed(const std::string& bytes, const wxString& text)
{
    if ((text.empty() && !bytes.empty()) || text.find(wxUniChar(0)) != wxString::npos)
        return false;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == wxString::npos)
            end = text.size();
        wxString line = text.substr(start, end - start);
        if (!line.empty() && line.Last() == '\r')
            line.RemoveLast();
        if (!LineIsWellFormed(line))
            return false;
        start = end + 1;
    }
    return true;
}

// False for an entry without key, which the toolkit reads but cannot write back, and for
// keys that differ only in case, which it cannot tell apart when asked for their values.
bool ReadGroup(wxFileConfig& config, const wxString& group, AccountSettings& settings)
{
    config.SetPath("/" + group);
    wxString key;
    long cookie = 0;
    std::set<wxString> folded;
    bool readable = true;
    for (bool more = config.GetFirstEntry(key, cookie); more && readable;
         more = config.GetNextEntry(key, cookie)) {
        readable = !key.empty() && folded.insert(key.Lower()).second;
        settings[key] = config.Read(key, wxString());
    }
    config.SetPath("/");
    return readable;
}

// The toolkit's reader warns about repeated keys and asserts on repeated groups; a
// hand-edited file may hold both, and neither is the user's to see as a box, so its
// complaints are silenced while it reads (it keeps the later value, and both groups'
// entries). The handler is the process's: one reading at a time swaps it, so that
// readings on several threads put the right one back.
class QuietReading
{
public:
    QuietReading() : m_hold(Mutex()), m_assert(wxSetAssertHandler(nullptr)) {}
    ~QuietReading() { wxSetAssertHandler(m_assert); }
    QuietReading(const QuietReading&) = delete;
    QuietReading& operator=(const QuietReading&) = delete;

private:
    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }

    std::lock_guard<std::mutex> m_hold;
    wxLogNull m_noLog;
    wxAssertHandler_t m_assert;
};

// The writing half of the toolkit's dialect, so that every key the reader gives back
// is written in a form it reads as the same key (its writer refuses some and loses
// others). Names escape what is neither a letter, a digit nor one of its plain marks.
wxString EscapedName(const wxString& name)
{
    wxString out;
    for (const wxUniChar c : name) {
        const bool plain = c.GetValue() >= 0x80 || wxIsalnum(c) || wxStrchr(wxT("@_/-!.*%()"), c);
        if (!plain || (out.empty() && wxIsspace(c)))
            out << '\\';
        out << c;
    }
    return out;
}

// The reader takes one leading "!" as the toolkit's read-only mark, and drops the
// blanks at the end of a key even when escaped; a last escape of nothing keeps them.
wxString EntryName(const wxString& key)
{
    wxString out = key.StartsWith("!") ? "!" : "";
    out << EscapedName(key);
    const wxUniChar last = key.Last();
    if (last.GetValue() < 0x7F && wxIsspace(last))
        out << "\\ ";
    return out;
}

// Quoted when it begins with a blank or a quote, as the toolkit writes it.
wxString EscapedValue(const wxString& value)
{
    if (value.empty())
        return value;
    const bool quote = wxIsspace(value[0]) || value[0] == '"';
    wxString out = quote ? "\"" : "";
    for (const wxUniChar c : value) {
        switch (c.GetValue()) {
        case '\n':
            out << "\\n";
            break;
        case '\r':
            out << "\\r";
            break;
        case '\t':
            out << "\\t";
            break;
        case '\\':
            out << "\\\\";
            break;
        case '"':
            out << (quote ? "\\\"" : "\"");
            break;
        default:
            out << c;
        }
    }
    if (quote)
        out << '"';
    return out;
}

} // namespace

std::string AccountFileBytes(const AccountList::Accounts& accounts)
{
    wxString text;
    for (const auto& account : accounts) {
        wxString lines;
        for (const auto& entry : account.second)
            if (!entry.first.empty()) // no entry line can hold it
                lines << EntryName(entry.first) << '=' << EscapedValue(entry.second) << '\n';
        if (!lines.empty())
            text << '[' << EscapedName(account.first) << "]\n" << lines;
    }
    const wxScopedCharBuffer bytes = text.utf8_str();
    return std::string(bytes.data(), bytes.length());
}

bool ReadAccountFileBytes(const std::string& bytes, AccountList::Accounts& accounts)
{
    wxConvAuto conversion;
    if (!TextIsWellFormed(bytes, wxString(bytes.data(), conversion, bytes.size())))
        return false;
    QuietReading quiet;
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxFileConfig config(in, wxConvAuto());
    config.SetExpandEnvVars(false);
    std::vector<wxString> groups;
    wxString group;
    long cookie = 0;
    for (bool more = config.GetFirstGroup(group, cookie); more;
         more = config.GetNextGroup(group, cookie))
        groups.push_back(group);
    AccountList::Accounts read;
    for (const wxString& name : groups)
        if (!ReadGroup(config, name, read[name]))
            return false;
    accounts.swap(read);
    return true;
}

} // namespace orv
