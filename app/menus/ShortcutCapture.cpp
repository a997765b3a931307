#include "menus/ShortcutCapture.h"

#include <wx/defs.h>
#include <wx/translation.h>

#include <array>
#include <utility>

namespace {

constexpr int kMacKeySet = 4;

} // namespace

wxString CaptureKeyName(int keyCode)
{
    static const std::array<std::pair<int, const wchar_t*>, 11> named = {{
        {WXK_BACK, L"Back"},
        {WXK_TAB, L"TAB"},
        {WXK_RETURN, L"Enter"},
        {WXK_ESCAPE, L"Esc"},
        {WXK_SPACE, L"Space"},
        {WXK_DELETE, L"Del"},
        {WXK_INSERT, L"Insert"},
        {WXK_LEFT, L"Left"},
        {WXK_UP, L"Up"},
        {WXK_RIGHT, L"Right"},
        {WXK_DOWN, L"Down"},
    }};
    for (const auto& [code, name] : named)
        if (code == keyCode)
            return name;
    if (keyCode >= WXK_F1 && keyCode <= WXK_F24)
        return wxString::Format("F%d", keyCode - WXK_F1 + 1);
    if (keyCode > ' ' && keyCode < 127 && keyCode != ':' && keyCode != '|' && keyCode != '+')
        return wxString(static_cast<wchar_t>(wxToupper(keyCode)));
    return wxString();
}

zdxCapturedShortcut CaptureShortcut(int keyCode, bool control, bool alt, bool shift, int keySet)
{
    zdxCapturedShortcut captured;
    const auto hold = [&captured](bool held, const char* name) {
        if (!held)
            return;
        captured.shown += wxGetTranslation(name) + wxGetTranslation(" + ");
        captured.stored += wxString(name) + "+";
    };
    hold(control && keySet == kMacKeySet, "Cmd");
    hold(control && keySet != kMacKeySet, "Ctrl");
    hold(alt, "Alt");
    hold(shift, "Shift");
    const wxString key = CaptureKeyName(keyCode);
    captured.complete = !key.empty();
    captured.shown += key;
    if (captured.complete)
        captured.stored += key;
    return captured;
}
