// The process-wide library of named themes with one current theme. It holds the
// built-in themes (compiled in) and the user's custom themes (ThemeLoader), in
// insertion order, which is the order of the theme menu and of the theme manager.
//
// Every colour and font the application shows comes through GetCurrent(). While the
// theme manager previews, GetCurrent() hands out the current entry's edited copy.
// Changing the current theme notifies nobody: the caller re-themes the windows with
// ThemableControl::ApplyThemes().
//
// User-interface thread only; no locks.
#pragma once

#include "ORVThemes/Theme.h"
#include "ORVThemes/ThemeLibraryItem.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace orvThemes {

class ThemeLibrary
{
public:
    using Items = std::list<std::unique_ptr<ThemeLibraryItem>>;
    using iterator = Items::iterator;

    static const char* const CHARCOAL;
    static const char* const ESPRESSO;
    static const char* const GLITCH;
    static const char* const MIDNIGHT;
    static const char* const MODERN_LIGHT;
    static const char* const ORE;
    static const char* const SLATE;
    static const char* const STERLING;
    static const char* const TITANIUM;
    static const char* const TWILIGHT;

    // Sets Theme::mode (also when the library exists) and creates the empty library.
    static void Init(Theme::MODE mode);
    // The library; Init must have run.
    static ThemeLibrary& Get();
    // Destroys the library with every entry and theme.
    static void Done();
    // The language names of the library (a language index is a position in this
    // list); an empty list while there is no library.
    static const std::vector<std::string>& GetLanguageNames();

    iterator begin() { return themes_.begin(); }
    iterator end() { return themes_.end(); }
    size_t size() const { return themes_.size(); }

    iterator GetCurrentIterator() const { return current_; }
    // No check and no notification.
    void SetCurrentIterator(iterator current) { current_ = current; }
    // Null while no theme is current; the edited copy of the current entry while
    // previewing and the entry has one; else its saved theme.
    const Theme* GetCurrent() const;
    // Makes the first entry of this exact name current. False for a null name, for the
    // name of the entry already current, and when no entry has the name.
    bool SetCurrent(const char* name);

    // Appends an entry with a fresh default theme, or with theme.
    iterator Add(const std::string& name, bool makeCurrent);
    iterator Add(const std::string& name, bool makeCurrent, std::unique_ptr<Theme> theme);
    // Removes the entry with its themes; there must be another entry (the last one is
    // never removed). A removed current entry passes on to the next one, or to the new
    // last one. Returns the current.
    iterator Delete(iterator entry);

    // Appends the built-in themes ("Twilight" only in the editor's mode); the one named
    // currentName becomes current. False when a built-in text did not parse.
    bool LoadDefaultThemes(const char* currentName);
    // Appends only "Slate" and makes it current.
    bool LoadSlateOnly();
    // Appends one built-in theme from its text: the saved theme and the shipped copy
    // both read the text. False, entry at its defaults, when the text did not parse.
    bool LoadFixed(const unsigned char* data, unsigned int length, const char* name,
                   bool makeCurrent);

    // The theme manager switches preview on while it is open.
    bool IsPreviewEdited() const { return previewEdited_; }
    void SetPreviewEdited(bool preview) { previewEdited_ = preview; }

    // Filled by whoever knows the editor's languages; nothing here fills it.
    std::vector<std::string>& LanguageNames() { return languageNames_; }

private:
    ThemeLibrary();

    Items themes_;
    iterator current_;
    bool previewEdited_ = false;
    std::vector<std::string> languageNames_;

    static std::unique_ptr<ThemeLibrary> singleton;
};

} // namespace orvThemes
