/*
 * Lets the user edit themes on working copies, and saves, imports, exports and deletes them,
 * asking and reporting through message boxes. Open gives each entry an edited copy, Save writes
 * the copies out and then makes them the saved themes, and Close drops them. currentTheme_ is the
 * theme in use and selected_ the one being worked on; the preview switch decides which of the two
 * the library is pointed at. State is changed before the host is told to re-theme, because the
 * host draws from the library's current theme.
 */
#include "ORVThemes/ThemeManagerModel.h"

#include "ORVThemes/ThemeFile.h"
#include "platform/AtomicFile.h"
#include "services/PromptService.h"

#include <wx/intl.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace orvThemes {

// ShowProblem recognises this message by its text, so NameProblem has to return exactly this
// constant.
const char* const ThemeManagerModel::DUPLICATE_NAME_MESSAGE =
    "A theme with this name already exists.";
const char* const ThemeManagerModel::INVALID_NAME_MESSAGE =
    "A theme name must not be empty, contain \"/\" or \"\\\", \"..\" or control characters, "
    "start with \".\" or be longer than 255 bytes.";

namespace {

// The manager's error boxes are titled "Error", untranslated.
const wxString kErrorTitle = "Error";

int ShowBox(const wxString& text, int style, const wxString& title)
{
    return ZDxMessageBox(text.wc_str(), style, title);
}

void ShowError(const char* text)
{
    ShowBox(wxGetTranslation(text), zdxBoxStyle::kOkError, kErrorTitle);
}

void ShowProblem(const std::string& problem)
{
    if (problem == ThemeManagerModel::DUPLICATE_NAME_MESSAGE)
        ThemeManagerModel::ShowDuplicateNameMessageBox();
    else
        ShowError(problem.c_str());
}

std::unique_ptr<Theme> CopyOf(const Theme& theme)
{
    return std::make_unique<Theme>(theme);
}

// Every section counts: the page rows edit editor colours too, which the theme's own
// comparison leaves out in this program's mode.
bool Differ(const Theme& a, const Theme& b)
{
    return a.GetWindowLayout() != b.GetWindowLayout() || a.GetEditor() != b.GetEditor() ||
           a.GetLanguages() != b.GetLanguages() || a.GetCompare() != b.GetCompare();
}

bool IsRegularFile(const std::string& path)
{
    struct stat info
    {
    };
    // lstat does not follow symbolic links, so a link is not a regular file here and
    // DeleteSelected leaves it in place.
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

// The library must already exist. Without a current theme the first entry stands in; in an empty
// library both iterators are the end, which is what HasSelection tests for.
ThemeManagerModel::ThemeManagerModel(ThemeManagerHost& host)
    : host_(host), library_(ThemeLibrary::Get())
{
    currentTheme_ = library_.GetCurrentIterator();
    if (currentTheme_ == library_.end())
        currentTheme_ = library_.begin();
    selected_ = currentTheme_;
}

void ThemeManagerModel::Open()
{
    for (auto& item : library_)
        item->editedTheme_ = CopyOf(*item->theme_);
    selected_ = currentTheme_;
    library_.SetPreviewEdited(preview_);
    if (preview_ && HasSelection())
        library_.SetCurrentIterator(selected_);
    host_.ApplyNewTheme();
}

bool ThemeManagerModel::Close(bool force)
{
    if (!force && AnyEdited()) {
        const wxString question =
            wxGetTranslation("Are you sure you want to discard your changes to the themes?");
        // Nothing has been changed up to here, so a refusal leaves the manager open with its edits
        // intact.
        if (ShowBox(question, zdxBoxStyle::kYesNo | wxNO_DEFAULT, _("Discard Changes")) !=
            zdxANSWER_YES)
            return false;
    }
    library_.SetPreviewEdited(false);
    library_.SetCurrentIterator(currentTheme_);
    for (auto& item : library_)
        item->editedTheme_.reset();
    host_.ApplyNewTheme();
    return true;
}

bool ThemeManagerModel::HasSelection() const
{
    return selected_ != library_.end();
}

Theme* ThemeManagerModel::GetSelectedEditedTheme() const
{
    return HasSelection() ? (*selected_)->editedTheme_.get() : nullptr;
}

void ThemeManagerModel::Select(iterator entry)
{
    selected_ = entry;
    if (preview_ && HasSelection()) {
        library_.SetCurrentIterator(selected_);
        host_.ApplyNewTheme();
    }
}

void ThemeManagerModel::TogglePreview()
{
    preview_ = !preview_;
    library_.SetPreviewEdited(preview_);
    if (preview_) {
        if (HasSelection())
            library_.SetCurrentIterator(selected_);
    } else {
        // With the preview flag off as well, the windows return to the saved state of the theme in
        // use.
        library_.SetCurrentIterator(currentTheme_);
    }
    host_.ApplyNewTheme();
}

// Only the edited copy goes back to the shipped values; the saved theme and its file keep theirs
// until Save.
bool ThemeManagerModel::Revert()
{
    if (!HasSelection() || !(*selected_)->defaultTheme_)
        return false;
    (*selected_)->editedTheme_ = CopyOf(*(*selected_)->defaultTheme_);
    host_.ApplyNewTheme();
    return true;
}

void ThemeManagerModel::SetActiveLineEnabled(bool enabled)
{
    if (Theme* edited = GetSelectedEditedTheme())
        edited->GetEditor().activeLineEnabled_ = enabled;
}

void ThemeManagerModel::ThemeChanged()
{
    host_.ApplyNewTheme();
}

// Tries every entry, so one unwritable file does not hold up the rest. A failed entry keeps its
// old saved theme beside the edited copy, so AnyEdited still sees the change. If A and C fail, the
// box names "A, C" with the reason given for A.
bool ThemeManagerModel::Save()
{
    wxString failedNames;
    std::string reason;
    bool selectedSaved = false;
    for (auto entry = library_.begin(); entry != library_.end(); ++entry) {
        std::string error;
        if (!SaveEditedTheme(entry, &error)) {
            failedNames += (failedNames.empty() ? "" : ", ") + wxString::FromUTF8((*entry)->name_);
            if (reason.empty())
                reason = error;
            continue;
        }
        if ((*entry)->editedTheme_)
            (*entry)->theme_ = CopyOf(*(*entry)->editedTheme_);
        if (entry == selected_)
            selectedSaved = true;
    }
    // The selection becomes the theme in use only when its own save succeeded; otherwise
    // currentTheme_ and the remembered name stay as they were.
    if (selectedSaved) {
        host_.cfgSetSelectedTheme(wxString::FromUTF8((*selected_)->name_));
        currentTheme_ = selected_;
        library_.SetCurrentIterator(selected_);
    }
    host_.ApplyNewTheme();
    if (failedNames.empty())
        return true;
    ReportSaveFailure(failedNames, reason);
    return false;
}

bool ThemeManagerModel::SaveEditedTheme(iterator entry, std::string* error)
{
    ThemeLibraryItem& item = **entry;
    if (!item.editedTheme_)
        return true;
    const wxString folder =
        item.IsBuiltIn() ? host_.GetDefaultThemeDir() : host_.GetCustomThemeDir();
    // Without a folder nothing is written, yet the save counts as done and the change lives in
    // memory only.
    if (folder.empty())
        return true;
    if (!ThemeFile::Write(folder, item.name_, *item.editedTheme_, error))
        return false;
    // Set only after a successful write, because DeleteSelected removes a file only when its path
    // equals this one.
    if (!item.IsBuiltIn())
        item.customFile_ = std::string(ThemeFile::PathInFolder(folder, item.name_).fn_str());
    return true;
}

bool ThemeManagerModel::SaveAndReport(iterator entry)
{
    std::string error;
    if (SaveEditedTheme(entry, &error))
        return true;
    ReportSaveFailure(wxString::FromUTF8((*entry)->name_), error);
    return false;
}

void ThemeManagerModel::ReportSaveFailure(const wxString& names, const std::string& reason) const
{
    const wxString text = wxString::Format(
        wxGetTranslation("The theme file of %s could not be written (%s). The changes are "
                         "kept: save again once the theme folder can be written."),
        names, wxString::FromUTF8(reason));
    ShowBox(text, zdxBoxStyle::kOkError, kErrorTitle);
}

bool ThemeManagerModel::AnyEdited() const
{
    for (const auto& item : library_)
        if (item->editedTheme_ && Differ(*item->editedTheme_, *item->theme_))
            return true;
    return false;
}

void ThemeManagerModel::ShowDuplicateNameMessageBox()
{
    ZDxMessageBox(wxString(DUPLICATE_NAME_MESSAGE).wc_str(), zdxBoxStyle::kOkCentre,
                  "Save Theme Changes");
}

// Selecting another theme is a change in itself, since Save is what turns the selection into the
// theme in use.
bool ThemeManagerModel::CanSave() const
{
    return selected_ != currentTheme_ || AnyEdited();
}

bool ThemeManagerModel::CanDelete() const
{
    return HasSelection() && !(*selected_)->IsBuiltIn() && library_.size() > 1;
}

bool ThemeManagerModel::CanRevert() const
{
    if (!HasSelection())
        return false;
    const ThemeLibraryItem& item = **selected_;
    // The comparison is with the shipped theme, not the saved one, so a built-in theme altered by
    // its override file can be reverted right after Open.
    return item.defaultTheme_ && item.editedTheme_ &&
           Differ(*item.defaultTheme_, *item.editedTheme_);
}

// An empty result means the name can be used. Beyond the file name rules, ".." is refused at any
// position, as in "Dark..2". Existing names are compared exactly, so "ocean" and "Ocean" do not
// clash.
std::string ThemeManagerModel::NameProblem(const std::string& name)
{
    if (!ThemeFile::IsValidThemeName(name) || name.find("..") != std::string::npos)
        return INVALID_NAME_MESSAGE;
    for (const auto& item : ThemeLibrary::Get())
        if (item->name_ == name)
            return DUPLICATE_NAME_MESSAGE;
    return std::string();
}

// Cuts after the last slash of either kind, then at the first occurrence of the extension:
// "/tmp/Ocean.xe-theme.xe-theme" gives "Ocean", while "/tmp/notes.txt" gives "notes.txt". A file
// called just ".xe-theme" gives an empty name.
std::string ThemeManagerModel::ImportedName(const wxString& path)
{
    std::string name = path.utf8_string();
    const size_t slash = name.find_last_of("\\/");
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    const size_t extension = name.find(std::string(".") + ThemeFile::FILE_EXTENSION);
    if (extension != std::string::npos)
        name.erase(extension);
    return name;
}

// The entry's edited copy must be in place before this call, because with preview on the
// re-theming reads it. currentTheme_ is left alone, so the new theme is selected but not yet in
// use.
void ThemeManagerModel::Added(iterator entry)
{
    selected_ = entry;
    if (preview_)
        library_.SetCurrentIterator(entry);
    host_.ApplyNewTheme();
    host_.AddThemesToMenuBar();
}

// False can also mean that the entry was added but its file could not be written; the entry then
// stays in the library. Import behaves the same way.
bool ThemeManagerModel::AddNew(const std::string& name, const Theme& basis)
{
    const std::string problem = NameProblem(name);
    if (!problem.empty()) {
        ShowProblem(problem);
        return false;
    }
    const iterator entry = library_.Add(name, false, CopyOf(basis));
    (*entry)->editedTheme_ = CopyOf(basis);
    Added(entry);
    return SaveAndReport(entry);
}

bool ThemeManagerModel::Import(const wxString& path)
{
    const std::string text = ThemeFile::LoadDefFromFile(path);
    if (text.empty()) {
        ShowError("Error loading the file.");
        return false;
    }
    const std::string name = ImportedName(path);
    const std::string problem = name.empty() ? DUPLICATE_NAME_MESSAGE : NameProblem(name);
    if (!problem.empty()) {
        ShowProblem(problem);
        return false;
    }
    auto theme = std::make_unique<Theme>();
    if (!theme->Load(text)) {
        ShowError("Error processing the file.");
        return false;
    }
    // Reached only after reading, naming and parsing have succeeded, so a rejected file leaves no
    // entry behind.
    const iterator entry = library_.Add(name, false, CopyOf(*theme));
    (*entry)->editedTheme_ = std::move(theme);
    Added(entry);
    return SaveAndReport(entry);
}

wxString ThemeManagerModel::ExportPath(const wxString& path)
{
    const wxString extension = wxString(".") + ThemeFile::FILE_EXTENSION;
    return path.EndsWith(extension) ? path : path + extension;
}

bool ThemeManagerModel::Export(const wxString& chosen) const
{
    if (!HasSelection() || chosen.empty())
        return false;
    // The file dialog asked before replacing the name typed, not the one made from it.
    const wxString path = ExportPath(chosen);
    const std::string target(path.fn_str());
    struct stat info
    {
    };
    // If "Ocean" was chosen, it is "Ocean.xe-theme" that may already exist. lstat looks at a link
    // itself, so even a dangling one brings up the question.
    if (path != chosen && ::lstat(target.c_str(), &info) == 0) {
        const wxString question = wxString::Format(
            wxGetTranslation("%s already exists.\nDo you want to replace it?"), path);
        if (ShowBox(question, zdxBoxStyle::kYesNo | wxNO_DEFAULT, _("Export Theme")) !=
            zdxANSWER_YES)
            return false;
    }
    const ThemeLibraryItem& item = **selected_;
    // Unsaved changes are exported too, since the edited copy is preferred over the saved theme.
    const std::string text = (item.editedTheme_ ? *item.editedTheme_ : *item.theme_).Dump();
    zdPlatform::ReplacementFile file(target);
    if (!file.Create()) {
        ShowError("Error creating the file.");
        return false;
    }
    if (!file.Write(text.data(), text.size()) ||
        !file.Commit(zdPlatform::ReplacementMode(target))) {
        ShowError("Error writing to the file.");
        return false;
    }
    return true;
}

bool ThemeManagerModel::DeleteSelected()
{
    if (!CanDelete())
        return false;
    ThemeLibraryItem& item = **selected_;
    const wxString question = wxGetTranslation("Do you wish to delete ") + "'" +
                              wxString::FromUTF8(item.name_) + "'?\n\n" +
                              wxGetTranslation("This action is permanent.");
    if (ShowBox(question, zdxBoxStyle::kYesNo | wxNO_DEFAULT, _("Delete Theme")) != zdxANSWER_YES)
        return false;

    // Only the file this entry came from or was saved to, and only inside the
    // custom folder as it is now.
    const wxString inFolder = ThemeFile::PathInFolder(host_.GetCustomThemeDir(), item.name_);
    const std::string file = std::string(inFolder.fn_str());
    // When one of these tests fails the file is left alone, and a failed removal is only reported;
    // in both cases the entry still leaves the library.
    if (!inFolder.empty() && file == item.customFile_ && IsRegularFile(file) &&
        ::unlink(file.c_str()) != 0) {
        const wxString text =
            wxString::Format(wxGetTranslation("The theme file %s could not be removed (%s)."),
                             inFolder, wxString::FromUTF8(std::strerror(errno)));
        ShowBox(text, zdxBoxStyle::kOkError, kErrorTitle);
    }

    // Asked before Delete, after which the iterator of the erased entry may no longer be used.
    const bool wasInUse = selected_ == currentTheme_;
    const iterator current = library_.Delete(selected_);
    if (wasInUse)
        currentTheme_ = current;
    // Delete returns the library's current theme. With preview on that is the neighbour of the
    // deleted entry; with preview off and another theme in use, the selection moves to that theme.
    selected_ = current;
    host_.ApplyNewTheme();
    host_.AddThemesToMenuBar();
    return true;
}

// Accepts a remembered window position only if enough of the window would be on the screen to
// reach it. Sizes under 10 and a coordinate of exactly -1 are refused first.
bool ThemeManagerModel::ShouldRestorePosition(int x, int y, int width, int height, int screenWidth,
                                              int screenHeight)
{
    const int right = x + width - 1;
    const int bottom = y + height - 1;
    if (width < 10 || height < 10 || x == -1 || y == -1)
        return false;
    // For a width of 300, x = -250 puts the right edge at 49, below 100, and is refused; x = -150
    // puts it at 149 and passes.
    if (x < 0 && right < width / 3)
        return false;
    if (y < 24)
        return false;
    // On a screen 1000 wide, a window of 300 may start at 900 at most, which keeps a third of it
    // visible; the height is treated alike below.
    if (right > screenWidth && x > screenWidth - width / 3)
        return false;
    if (bottom > screenHeight && y > screenHeight - height / 3)
        return false;
    return true;
}

} // namespace orvThemes
