#include "comparewindow/model/TabCaption.h"

#include "common/PercentEncoding.h"
#include "files/RemotePathForms.h"
#include "files/ShownName.h"
#include "services/PathTextMeasurer.h"

#include <wx/intl.h>
#include <wx/tokenzr.h>

namespace {

int Width(const PathTextMeasurer& measure, const wxString& text)
{
    return measure.zdxGetTextExtent(text.wc_str(), static_cast<int>(text.length())).GetWidth();
}

// The last non-empty component before the first empty one; empty when there is none.
wxString ComponentBeforeGap(wxString path)
{
    if (IsFTPFile(path.wc_str()))
        path.Replace("//", "/");
    wxString last;
    wxStringTokenizer parts(path, "/", wxTOKEN_RET_EMPTY_ALL);
    while (parts.HasMoreTokens()) {
        const wxString part = parts.GetNextToken();
        if (part.empty())
            break;
        last = part;
    }
    return last;
}

} // namespace

wxString CompareModeTitle(int mode)
{
    switch (mode) {
    case 1:
    case 7:
        return _("Folder Compare");
    case 2:
        return _("3-way Folder Compare");
    case 4:
        return _("3-way Text Compare");
    case 5:
        return _("Binary(fast) Compare");
    case 6:
        return _("Binary(smart) Compare");
    default:
        return _("Text Compare");
    }
}

wxString GetTabName(const wxString& path)
{
    wxString trimmed = path;
    if (trimmed.EndsWith("/"))
        trimmed.RemoveLast();
    wxString name = trimmed.AfterLast('/').Left(kTabNameMaxLength);
    if (!name.empty())
        return name;
    name = ComponentBeforeGap(trimmed);
    return name.empty() ? path : name;
}

wxString RemoteTabName(const wxString& address)
{
    wxString decoded;
    return GetTabName(orv::PercentDecode(address, decoded) ? decoded : address);
}

wxString TabCaptionPart(const wxString& effectiveName, bool separator)
{
    if (effectiveName.empty())
        return wxString();
    wxString name = ShownName(GetTabName(effectiveName));
    if (name.StartsWith("|"))
        name.erase(0, 1);
    if (name.EndsWith("|"))
        name.RemoveLast();
    if (separator)
        name += _(" | ");
    return name;
}

wxString TabCaption(int mode, const wxString (&names)[3], const bool (&pathSet)[3])
{
    wxString caption;
    for (int pane = 0; pane < 3; ++pane) {
        if (!pathSet[pane])
            continue;
        bool another = false;
        for (int next = pane + 1; next < 3; ++next)
            another = another || pathSet[next];
        caption += TabCaptionPart(names[pane], another);
    }
    const bool anySet = pathSet[0] || pathSet[1] || pathSet[2];
    return anySet ? caption : CompareModeTitle(mode);
}

wxString MakeShortStringT(const PathTextMeasurer& measure, const wxString& text, size_t maxLength,
                          int width, int margin)
{
    if (text.empty() || Width(measure, text) + margin <= width)
        return text;
    const wxString dots = "...";
    const int dotsWidth = Width(measure, dots);
    wxString shortened = text;
    while (shortened.length() > 1 && Width(measure, shortened) + dotsWidth + margin > width)
        shortened.RemoveLast();
    while (shortened.length() > 1 && shortened.length() + dots.length() + 1 > maxLength)
        shortened.RemoveLast();
    return shortened + dots;
}
