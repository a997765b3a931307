#include "aui/zdAuiPerspective.h"

#include <cstdlib>

namespace zdAui {

namespace {

bool IsEscapable(wxUniChar c)
{
    return c == '\\' || c == ';' || c == '|';
}

} // namespace

wxString EscapeDelimiters(const wxString& text)
{
    wxString result;
    result.reserve(text.length());
    for (wxUniChar c : text) {
        if (c == 0)
            break;
        if (IsEscapable(c))
            result += '\\';
        result += c;
    }
    return result;
}

wxString UnescapeDelimiters(const wxString& text)
{
    wxString result;
    result.reserve(text.length());
    for (auto it = text.begin(); it != text.end(); ++it) {
        auto next = it + 1;
        if (*it == '\\' && next != text.end() && IsEscapable(*next))
            it = next;
        result += *it;
    }
    return result;
}

wxString TakeEscapedToken(wxString& rest, wxUniChar separator)
{
    size_t i = 0;
    const size_t length = rest.length();
    while (i < length && rest[i] != separator)
        i += (rest[i] == '\\' && i + 1 < length) ? 2 : 1;
    const wxString token = rest.substr(0, i);
    rest = i < length ? rest.substr(i + 1) : wxString();
    return token;
}

int ReadPerspectiveNumber(const wxString& text)
{
    const wxScopedCharBuffer digits = text.utf8_str();
    const long long value = std::strtoll(digits.data(), nullptr, 10);
    return static_cast<int>(static_cast<unsigned int>(static_cast<unsigned long long>(value)));
}

wxString SavePaneEntry(const wxAuiPaneInfo& pane, const wxSize& autoHideSize)
{
    wxString entry = "name=" + EscapeDelimiters(pane.name) + ";";
    entry += "caption=" + EscapeDelimiters(pane.caption) + ";";
    entry += wxString::Format("state=%u;", pane.state);
    entry += wxString::Format("dir=%d;layer=%d;row=%d;pos=%d;prop=%d;", pane.dock_direction,
                              pane.dock_layer, pane.dock_row, pane.dock_pos, pane.dock_proportion);
    entry += wxString::Format("bestw=%d;besth=%d;", pane.best_size.x, pane.best_size.y);
    entry += wxString::Format("autow=%d;autoh=%d;", autoHideSize.x, autoHideSize.y);
    entry += wxString::Format("minw=%d;minh=%d;", pane.min_size.x, pane.min_size.y);
    entry += wxString::Format("maxw=%d;maxh=%d;", pane.max_size.x, pane.max_size.y);
    entry += wxString::Format("floatx=%d;floaty=%d;", pane.floating_pos.x, pane.floating_pos.y);
    entry += wxString::Format("floatw=%d;floath=%d", pane.floating_size.x, pane.floating_size.y);
    return entry;
}

namespace {

// The numeric fields by key; name, caption and state are read apart.
int* NumberField(const wxString& key, wxAuiPaneInfo& pane, wxSize& autoHideSize)
{
    struct Field
    {
        const char* key;
        int* field;
    };
    const Field fields[] = {
        {"dir", &pane.dock_direction},     {"layer", &pane.dock_layer},
        {"row", &pane.dock_row},           {"pos", &pane.dock_pos},
        {"prop", &pane.dock_proportion},   {"bestw", &pane.best_size.x},
        {"besth", &pane.best_size.y},      {"autow", &autoHideSize.x},
        {"autoh", &autoHideSize.y},        {"minw", &pane.min_size.x},
        {"minh", &pane.min_size.y},        {"maxw", &pane.max_size.x},
        {"maxh", &pane.max_size.y},        {"floatx", &pane.floating_pos.x},
        {"floaty", &pane.floating_pos.y},  {"floatw", &pane.floating_size.x},
        {"floath", &pane.floating_size.y},
    };
    for (const Field& f : fields)
        if (key == f.key)
            return f.field;
    return nullptr;
}

} // namespace

void LoadPaneEntry(const wxString& entry, wxAuiPaneInfo& pane, wxSize& autoHideSize)
{
    wxString rest = entry;
    for (;;) {
        const wxString item = TakeEscapedToken(rest, ';');
        wxString key = item.BeforeFirst('=').Lower().Trim(true).Trim(false);
        // Saving ends a text at a NUL; so does reading, or a blank before it would be kept.
        wxString value = item.AfterFirst('=').BeforeFirst(wxUniChar(0)).Trim(true).Trim(false);
        if (key.empty())
            return;
        if (key == "name")
            pane.name = UnescapeDelimiters(value);
        else if (key == "caption")
            pane.caption = UnescapeDelimiters(value);
        else if (key == "state")
            pane.state = static_cast<unsigned int>(ReadPerspectiveNumber(value));
        else if (int* field = NumberField(key, pane, autoHideSize))
            *field = ReadPerspectiveNumber(value);
    }
}

wxString SaveDockEntry(const wxAuiDockInfo& dock)
{
    return wxString::Format("dock_size(%d,%d,%d)=%d", dock.dock_direction, dock.dock_layer,
                            dock.dock_row, dock.size);
}

bool IsDockEntry(const wxString& entry)
{
    return entry.StartsWith("dock_size");
}

wxAuiDockInfo LoadDockEntry(const wxString& entry)
{
    const wxString key = entry.BeforeFirst('=');
    const wxString inner = key.AfterFirst('(').BeforeLast(')');
    const wxString placement = inner.AfterFirst(',');
    wxAuiDockInfo dock;
    dock.dock_direction = ReadPerspectiveNumber(inner.BeforeFirst(','));
    dock.dock_layer = ReadPerspectiveNumber(placement.BeforeFirst(','));
    dock.dock_row = ReadPerspectiveNumber(placement.AfterFirst(','));
    dock.size = ReadPerspectiveNumber(entry.AfterFirst('='));
    return dock;
}

} // namespace zdAui
