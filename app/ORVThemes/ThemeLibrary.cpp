/*
 * Keeps the process's named themes in one list and decides which of them the program draws with.
 * Init must run before Get; the Load methods then append entries parsed from theme texts compiled
 * into the program. The current theme is an iterator into the list, with the list's end standing
 * for none. A std::list keeps iterators valid while other entries come and go, so callers may hold
 * one across Add and across the Delete of a different entry.
 */
#include "ORVThemes/ThemeLibrary.h"

#include "ORVThemes/BuiltInThemes.h"

#include <wx/debug.h>

#include <cstring>

namespace orvThemes {

const char* const ThemeLibrary::CHARCOAL = "Charcoal";
const char* const ThemeLibrary::ESPRESSO = "Espresso";
const char* const ThemeLibrary::GLITCH = "Glitch";
const char* const ThemeLibrary::MIDNIGHT = "Midnight";
const char* const ThemeLibrary::MODERN_LIGHT = "Modern Light";
const char* const ThemeLibrary::ORE = "Ore";
const char* const ThemeLibrary::SLATE = "Slate";
const char* const ThemeLibrary::STERLING = "Sterling";
const char* const ThemeLibrary::TITANIUM = "Titanium";
const char* const ThemeLibrary::TWILIGHT = "Twilight";

std::unique_ptr<ThemeLibrary> ThemeLibrary::singleton;

namespace {

// The name is held as the address of a ThemeLibrary constant, so LoadDefaultThemes can pick out
// TWILIGHT by comparing pointers.
struct BuiltInTheme
{
    const char* const* name;
    const unsigned char* data;
    const unsigned int* length;
};

// In the order of the theme menu; "Twilight" belongs to the editor's mode only.
const BuiltInTheme kBuiltInThemes[] = {
    {&ThemeLibrary::CHARCOAL, Charcoal_xe_theme, &Charcoal_xe_theme_len},
    {&ThemeLibrary::ESPRESSO, Espresso_xe_theme, &Espresso_xe_theme_len},
    {&ThemeLibrary::GLITCH, Glitch_xe_theme, &Glitch_xe_theme_len},
    {&ThemeLibrary::MIDNIGHT, Midnight_xe_theme, &Midnight_xe_theme_len},
    {&ThemeLibrary::MODERN_LIGHT, Modern_Light_xe_theme, &Modern_Light_xe_theme_len},
    {&ThemeLibrary::ORE, Ore_xe_theme, &Ore_xe_theme_len},
    {&ThemeLibrary::SLATE, Slate_xe_theme, &Slate_xe_theme_len},
    {&ThemeLibrary::STERLING, Sterling_xe_theme, &Sterling_xe_theme_len},
    {&ThemeLibrary::TITANIUM, Titanium_xe_theme, &Titanium_xe_theme_len},
    {&ThemeLibrary::TWILIGHT, Twilight_xe_theme, &Twilight_xe_theme_len},
};

} // namespace

// The list is declared before current_, so it already exists when its end is taken; the two
// members must keep that order.
ThemeLibrary::ThemeLibrary() : current_(themes_.end()) {}

void ThemeLibrary::Init(Theme::MODE mode)
{
    Theme::mode = mode;
    if (!singleton)
        singleton.reset(new ThemeLibrary());
}

ThemeLibrary& ThemeLibrary::Get()
{
    wxASSERT_MSG(singleton != nullptr, "singleton != NULL");
    return *singleton;
}

void ThemeLibrary::Done()
{
    singleton.reset();
}

const std::vector<std::string>& ThemeLibrary::GetLanguageNames()
{
    static const std::vector<std::string> none;
    return singleton ? singleton->languageNames_ : none;
}

const Theme* ThemeLibrary::GetCurrent() const
{
    if (current_ == themes_.end())
        return nullptr;
    const ThemeLibraryItem& item = **current_;
    if (previewEdited_ && item.editedTheme_)
        return item.editedTheme_.get();
    return item.theme_.get();
}

bool ThemeLibrary::SetCurrent(const char* name)
{
    if (!name)
        return false;
    if (current_ != themes_.end() && (*current_)->name_ == name)
        return false;
    for (auto entry = themes_.begin(); entry != themes_.end(); ++entry)
        if ((*entry)->name_ == name) {
            current_ = entry;
            return true;
        }
    return false;
}

ThemeLibrary::iterator ThemeLibrary::Add(const std::string& name, bool makeCurrent)
{
    return Add(name, makeCurrent, std::make_unique<Theme>());
}

ThemeLibrary::iterator ThemeLibrary::Add(const std::string& name, bool makeCurrent,
                                         std::unique_ptr<Theme> theme)
{
    const iterator added =
        themes_.insert(themes_.end(), std::make_unique<ThemeLibraryItem>(name, std::move(theme)));
    if (makeCurrent)
        current_ = added;
    return added;
}

ThemeLibrary::iterator ThemeLibrary::Delete(iterator entry)
{
    wxCHECK_MSG(themes_.size() > 1, current_, "themes_.size() > 1");
    // Compared before the erase, which invalidates entry and, when the two are equal, current_ as
    // well.
    const bool wasCurrent = entry == current_;
    const iterator next = themes_.erase(entry);
    // At least one entry is left, so std::prev of the end is valid. With A, B and C, deleting a
    // current B makes C current, and deleting a current C makes B current.
    if (wasCurrent)
        current_ = next != themes_.end() ? next : std::prev(themes_.end());
    return current_;
}

bool ThemeLibrary::LoadDefaultThemes(const char* currentName)
{
    bool ok = true;
    for (const BuiltInTheme& theme : kBuiltInThemes) {
        if (*theme.name == TWILIGHT && Theme::mode != Theme::MODE_EDITOR)
            continue;
        // A name that no built-in theme has, such as a custom theme's, leaves the current theme as
        // it was.
        const bool makeCurrent = currentName && std::strcmp(currentName, *theme.name) == 0;
        // LoadFixed stands to the left of && so that the remaining themes are still loaded after
        // one has failed.
        ok = LoadFixed(theme.data, *theme.length, *theme.name, makeCurrent) && ok;
    }
    return ok;
}

bool ThemeLibrary::LoadSlateOnly()
{
    return LoadFixed(Slate_xe_theme, Slate_xe_theme_len, SLATE, true);
}

bool ThemeLibrary::LoadFixed(const unsigned char* data, unsigned int length, const char* name,
                             bool makeCurrent)
{
    const iterator entry = Add(name, makeCurrent);
    ThemeLibraryItem& item = **entry;
    // A non-null defaultTheme_ is what makes IsBuiltIn true for this entry.
    item.defaultTheme_ = std::make_unique<Theme>();
    // One parse serves both copies.
    const XmlDocument document = Str2Xml(std::string(reinterpret_cast<const char*>(data), length));
    // Both reads run before their results are combined, so a failure of the first does not skip
    // the second.
    const bool shippedRead = item.defaultTheme_->ParseFromXML(document.get());
    const bool savedRead = item.theme_->ParseFromXML(document.get());
    return shippedRead && savedRead;
}

} // namespace orvThemes
