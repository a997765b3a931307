#include "ORVThemes/wx/manager/ThemeChoosers.h"

#include "ORVThemes/ThemeFile.h"
#include "ORVThemes/wx/manager/dlgNewTheme.h"

#include <wx/colordlg.h>
#include <wx/filedlg.h>
#include <wx/fontdlg.h>
#include <wx/intl.h>

namespace orvThemes {
namespace {

class ToolkitChoosers : public ThemeChoosers
{
public:
    bool ChooseColour(wxWindow* parent, wxColourData& data) override
    {
        wxColourDialog dialog(parent, &data);
        if (dialog.ShowModal() != wxID_OK)
            return false;
        data = dialog.GetColourData();
        return true;
    }

    bool ChooseFont(wxWindow* parent, wxFontData& data) override
    {
        wxFontDialog dialog(parent, data);
        if (dialog.ShowModal() != wxID_OK)
            return false;
        data = dialog.GetFontData();
        return true;
    }

    wxString ChooseThemeFile(wxWindow* parent, const wxString& message, bool forSaving) override
    {
        const wxString filter =
            wxGetTranslation("Themes") + "|*." + wxString(ThemeFile::FILE_EXTENSION);
        const long style =
            forSaving ? wxFD_SAVE | wxFD_OVERWRITE_PROMPT : wxFD_OPEN | wxFD_FILE_MUST_EXIST;
        return wxFileSelector(message, wxEmptyString, wxEmptyString, ThemeFile::FILE_EXTENSION,
                              filter, style, parent);
    }

    bool AskNewTheme(wxWindow* parent, std::string& name, const Theme*& basis) override
    {
        dlgNewTheme dialog(
            parent, 10000, wxGetTranslation("New Theme"), wxDefaultPosition, wxSize(400, 300),
            wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
        if (dialog.ShowModal() != wxID_OK || !dialog.GetSelectedExistingTheme() ||
            dialog.GetThemeName().empty())
            return false;
        name = dialog.GetThemeName();
        basis = dialog.GetSelectedExistingTheme();
        return true;
    }
};

ToolkitChoosers toolkitChoosers;
ThemeChoosers* installed = nullptr;

} // namespace

ThemeChoosers* ThemeChoosers::Install(ThemeChoosers* choosers)
{
    ThemeChoosers* previous = installed;
    installed = choosers;
    return previous;
}

ThemeChoosers& ThemeChoosers::Get()
{
    return installed ? *installed : toolkitChoosers;
}

} // namespace orvThemes
