#include "Net/accounts/AccountFileText.h"

#include <wx/convauto.h>
#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/mstream.h>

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

// False for an entry without key, which the toolkit reads but cannot write back.
bool ReadGroup(wxFileConfig& config, const wxString& group, AccountSettings& settings)
{
    config.SetPath("/" + group);
    wxString key;
    long cookie = 0;
    bool keyed = true;
    for (bool more = config.GetFirstEntry(key, cookie); more && keyed;
         more = config.GetNextEntry(key, cookie)) {
        keyed = !key.empty();
        settings[key] = config.Read(key, wxString());
    }
    config.SetPath("/");
    return keyed;
}

// The toolkit's reader warns about repeated keys and asserts on repeated groups; a
// hand-edited file may hold both, and neither is the user's to see as a box, so its
// complaints are silenced while it reads (it keeps the later value, and both groups'
// entries).
class QuietReading
{
public:
    QuietReading() : m_assert(wxSetAssertHandler(nullptr)) {}
    ~QuietReading() { wxSetAssertHandler(m_assert); }
    QuietReading(const QuietReading&) = delete;
    QuietReading& operator=(const QuietReading&) = delete;

private:
    wxLogNull m_noLog;
    wxAssertHandler_t m_assert;
};

} // namespace

std::string AccountFileBytes(const AccountList::Accounts& accounts)
{
    wxMemoryInputStream empty(nullptr, 0);
    wxFileConfig config(empty, wxConvUTF8);
    config.SetExpandEnvVars(false);
    for (const auto& account : accounts)
        for (const auto& entry : account.second)
            if (!entry.first.empty()) // no entry line can hold it
                config.Write("/" + account.first + "/" + entry.first, entry.second);
    wxMemoryOutputStream out;
    config.Save(out, wxConvUTF8);
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(&bytes[0], bytes.size());
    return bytes;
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
