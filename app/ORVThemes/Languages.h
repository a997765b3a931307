// The syntax colouring of a theme by language: the languages in file order and the
// "Default" language that supplies what a language leaves out. The "Languages"
// element of a theme file.
//
// The lookup table maps a language index (a position in the theme library's
// language names) to the first language of that name; it points into the list and
// is rebuilt whenever the list is replaced.
#pragma once

#include "ORVThemes/Language.h"

#include <memory>
#include <vector>

namespace orvThemes {

class Languages
{
public:
    static const char* const TAG;
    static const char* const DEFAULT_LANGUAGE_NAME;

    Languages() = default;
    Languages(const Languages& other);
    Languages& operator=(const Languages& other);

    // Own copies of the other's languages and default language, then the lookup.
    void DeepCopyFrom(const Languages& other);
    void Clear();
    void BuildLookupTable();

    // Reads a "Languages" element, replacing the whole section. Always true.
    bool ParseFromXML(const xmlNode* element);
    // Appends "Languages": every language in order, the default language last.
    void ParseToXML(xmlNode* parent) const;

    bool operator==(const Languages& other) const;
    bool operator!=(const Languages& other) const { return !(*this == other); }

    const Language* GetDefaultLanguage() const { return defaultLanguage_.get(); }
    // The number of languages besides the default one.
    size_t size() const { return languages_.size(); }
    // Throws std::out_of_range for an index at or beyond size().
    const Language& at(size_t index) const { return *languages_.at(index); }
    // The language in a lookup slot; null for an empty or missing slot.
    const Language* LookUp(size_t languageIndex) const;

    // For index >= 0 the language of that slot, created empty with this name when the
    // slot is empty; for a negative index the default language, created when missing.
    Language* GetOrCreateLanguage(int index, const std::string& name);

private:
    std::unique_ptr<Language> defaultLanguage_;
    std::vector<std::unique_ptr<Language>> languages_;
    std::vector<Language*> lookup_;
};

} // namespace orvThemes
