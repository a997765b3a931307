// The editing behind the theme manager window, without any window: the edited
// copies of the library's themes, the selected theme, preview, revert, save, the
// new, imported, exported and deleted themes, and the enable rules of the buttons.
//
// While a model is open every library entry has an edited copy; only Save turns
// edited copies into the themes and writes their files (built-in themes to the
// default-theme folder as overrides, custom themes to the custom-theme folder).
// A file that cannot be written is reported and its theme keeps its edits unsaved.
// Questions and error messages go through the prompt service.
//
// User-interface thread only.
#pragma once

#include "ORVThemes/ThemeLibrary.h"
#include "ORVThemes/ThemeManagerHost.h"

#include <wx/string.h>

#include <string>

namespace orvThemes {

class ThemeManagerModel
{
public:
    using iterator = ThemeLibrary::iterator;

    static const char* const DUPLICATE_NAME_MESSAGE;
    static const char* const INVALID_NAME_MESSAGE;

    // The theme in use is the library's current entry (its first when none is).
    explicit ThemeManagerModel(ThemeManagerHost& host);

    // Gives every entry a fresh edited copy, selects the theme in use, switches
    // preview on and re-themes the application.
    void Open();
    // Ends the editing; unless force, asks first when an edited copy differs from its
    // theme, and answers false (nothing changed) when the user keeps editing. Then the
    // theme in use is current again, without preview, and the edited copies are gone.
    bool Close(bool force);

    iterator GetSelected() const { return selected_; }
    iterator GetThemeInUse() const { return currentTheme_; }
    bool HasSelection() const;
    // The selected entry's edited copy; null without one.
    Theme* GetSelectedEditedTheme() const;
    bool IsPreview() const { return preview_; }

    void Select(iterator entry);
    void TogglePreview();
    // The selected built-in theme's edited copy becomes its shipped copy again.
    // False (nothing changed) for a custom theme.
    bool Revert();
    void SetActiveLineEnabled(bool enabled);
    // An editor changed the selected edited copy.
    void ThemeChanged();

    // Writes every edited theme and commits those written; the selected theme becomes
    // the theme in use once its own file is written. False when a file could not be
    // written: that is reported, and those themes keep their unsaved edits.
    bool Save();

    bool CanSave() const;
    bool CanDelete() const;
    bool CanRevert() const;
    bool CanExport() const { return HasSelection(); }

    // Why name cannot name a new theme (a message for the user); empty when it can.
    static std::string NameProblem(const std::string& name);
    // DUPLICATE_NAME_MESSAGE in its box, titled "Save Theme Changes".
    static void ShowDuplicateNameMessageBox();
    // The theme name an imported file gives: its file name up to ".xe-theme".
    static std::string ImportedName(const wxString& path);

    // Appends a custom theme named name as a copy of basis, selects it and writes
    // its file. False when the name is refused (reported) or the file could not be
    // written (reported; the theme stays).
    bool AddNew(const std::string& name, const Theme& basis);
    // Reads a theme file as a new custom theme, selects it and writes its copy.
    bool Import(const wxString& path);
    // The file an export to the chosen path writes: ".xe-theme" is added to a name
    // without it, so the import's filter shows the file.
    static wxString ExportPath(const wxString& chosen);
    // Writes the selected theme's edited copy to ExportPath(chosen), asking first when
    // the extension was added and a file of that name exists.
    bool Export(const wxString& chosen) const;
    // Asks, then removes the selected custom theme and the file the library read it
    // from or wrote it to. False when refused or not confirmed.
    bool DeleteSelected();

    // Whether a stored window rectangle is worth restoring on a screen of
    // screenWidth x screenHeight: at least a third of it on screen each way and its
    // top edge 24 pixels or more from the top.
    static bool ShouldRestorePosition(int x, int y, int width, int height, int screenWidth,
                                      int screenHeight);

private:
    // Writes the entry's edited copy to its theme file; true when written or when its
    // folder is empty. A failure's reason goes to *error.
    bool SaveEditedTheme(iterator entry, std::string* error);
    // SaveEditedTheme, with a failure reported.
    bool SaveAndReport(iterator entry);
    // Makes a new entry selected after it was added.
    void Added(iterator entry);
    bool AnyEdited() const;
    void ReportSaveFailure(const wxString& names, const std::string& reason) const;

    ThemeManagerHost& host_;
    ThemeLibrary& library_;
    iterator currentTheme_;
    iterator selected_;
    bool preview_ = true;
};

} // namespace orvThemes
