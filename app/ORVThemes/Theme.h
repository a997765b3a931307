// One complete theme: window layout, editor, languages and compare section. Reads
// itself from the text of a theme file and writes itself as that text.
//
// The theme file: UTF-8 XML with the root "XETheme" and the optional sections
// "Window", "Editor", "Languages" and "Compare" (see each section's header for its
// elements). Reading is lenient: unknown elements and attributes are ignored,
// missing values keep their defaults, and only text that is not well-formed XML or
// has another root fails.
#pragma once

#include "ORVThemes/Compare.h"
#include "ORVThemes/Editor.h"
#include "ORVThemes/Languages.h"
#include "ORVThemes/ThemeXml.h"
#include "ORVThemes/WindowLayout.h"

#include <string>

namespace orvThemes {

class Theme
{
public:
    enum MODE
    {
        // The text editor's mode: editor colours and languages are in use.
        MODE_EDITOR = 0,
        // This application's mode: the compare section is in use.
        MODE_COMPARE = 1,
    };

    static const char* const TAG;
    // The mode of the process, set once at start-up (ThemeLibrary::Init) before any
    // theme is read or compared.
    static MODE mode;

    // Reads theme-file text. False, theme unchanged, when the text is not well-formed
    // XML or its root is not exactly "XETheme".
    bool Load(const std::string& text);
    // The theme as theme-file text: declaration, "XETheme" and all four sections.
    std::string Dump() const;

    bool ParseFromXML(const xmlDoc* document);
    void ParseToXML(xmlDoc* document) const;

    // The window layouts, then with MODE_COMPARE the compare sections, with
    // MODE_EDITOR the editor and languages sections.
    bool operator==(const Theme& other) const;
    bool operator!=(const Theme& other) const { return !(*this == other); }

    // Syntax colours of a group in a language (a slot of the languages' lookup
    // table), falling back to the "Default" language's group, then to the editor's
    // "Text" pair. A group whose Auto is set never gives its own background.
    Color GetFgColor(size_t languageIndex, size_t groupIndex) const;
    Color GetBgColor(size_t languageIndex, size_t groupIndex) const;
    SyntaxColorGroup::FONT_STYLE GetFontStyle(size_t languageIndex, size_t groupIndex) const;

    const WindowLayout& GetWindowLayout() const { return windowLayout_; }
    WindowLayout& GetWindowLayout() { return windowLayout_; }
    const Editor& GetEditor() const { return editor_; }
    Editor& GetEditor() { return editor_; }
    const Languages& GetLanguages() const { return languages_; }
    Languages& GetLanguages() { return languages_; }
    const Compare& GetCompare() const { return compare_; }
    Compare& GetCompare() { return compare_; }

private:
    // The group of the language in the slot, then of the "Default" language, that
    // is present and passes accept; null when neither does.
    template <typename Accept>
    const SyntaxColorGroup* FindGroup(size_t languageIndex, size_t groupIndex, Accept accept) const;

    WindowLayout windowLayout_;
    Editor editor_;
    Languages languages_;
    Compare compare_;
};

} // namespace orvThemes
