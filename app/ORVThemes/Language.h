// The syntax colours of one language: up to 25 groups by group index ("Text" 0,
// "Comments" 1, "Alternate Block Comments" 2, "Strings" 3, "Numbers" 4,
// "Color Group 1".."Color Group 20" 5..24); a group may be absent.
#pragma once

#include "ORVThemes/SyntaxColorGroup.h"

#include <optional>
#include <string>
#include <vector>

namespace orvThemes {

class Language
{
public:
    static const char* const TAG;
    static const char* const ATTRIBUTE_NAME;
    static const char* const CATEGORY_NORMAL_TEXT;
    static const char* const CATEGORY_COMMENTS;
    static const char* const CATEGORY_ALTERNATE_BLOCK_COMMENTS;
    static const char* const CATEGORY_STRINGS;
    static const char* const CATEGORY_NUMBERS;
    static const char* const CATEGORY_COLOR_GROUP_PREFIX;

    Language() = default;
    explicit Language(const std::string& name) : name_(name) {}

    void Clear() { groups_.clear(); }

    // The group index of a category: 0..4 for the five names, N + 4 for
    // "Color Group N" with N in 1..20, 0 for any other number after the prefix;
    // -1 for a text that is none of these (such elements are ignored).
    static int GetSyntaxColorGroupIndex(const std::string& category);
    // The category text of a group index (0..24).
    static std::string GetSyntaxColorGroupCategory(int index);

    // False unless the element is a "Language"; replaces the groups by those the
    // element holds.
    bool ParseFromXML(const xmlNode* element);
    // Appends "Language" with its present groups in index order.
    void ParseToXML(xmlNode* parent) const;

    bool operator==(const Language& other) const;
    bool operator!=(const Language& other) const { return !(*this == other); }

    std::string name_;
    std::vector<std::optional<SyntaxColorGroup>> groups_;
};

} // namespace orvThemes
