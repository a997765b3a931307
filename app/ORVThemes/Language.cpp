#include "ORVThemes/Language.h"

#include "ORVThemes/ThemeXml.h"

#include <map>

namespace orvThemes {

const char* const Language::TAG = "Language";
const char* const Language::ATTRIBUTE_NAME = "Name";
const char* const Language::CATEGORY_NORMAL_TEXT = "Text";
const char* const Language::CATEGORY_COMMENTS = "Comments";
const char* const Language::CATEGORY_ALTERNATE_BLOCK_COMMENTS = "Alternate Block Comments";
const char* const Language::CATEGORY_STRINGS = "Strings";
const char* const Language::CATEGORY_NUMBERS = "Numbers";
const char* const Language::CATEGORY_COLOR_GROUP_PREFIX = "Color Group ";

namespace {

const char* const* const kFixedCategories[] = {
    &Language::CATEGORY_NORMAL_TEXT,
    &Language::CATEGORY_COMMENTS,
    &Language::CATEGORY_ALTERNATE_BLOCK_COMMENTS,
    &Language::CATEGORY_STRINGS,
    &Language::CATEGORY_NUMBERS,
};
const int kFixedCount = 5;
const int kNumberedGroups = 20;

} // namespace

int Language::GetSyntaxColorGroupIndex(const std::string& category)
{
    for (int index = 0; index < kFixedCount; ++index)
        if (category == *kFixedCategories[index])
            return index;
    const std::string prefix = CATEGORY_COLOR_GROUP_PREFIX;
    if (category.compare(0, prefix.size(), prefix) != 0)
        return -1;
    const unsigned long number = ReadDecimal(category, prefix.size());
    return number >= 1 && number <= kNumberedGroups ? static_cast<int>(number) + kFixedCount - 1
                                                    : 0;
}

std::string Language::GetSyntaxColorGroupCategory(int index)
{
    if (index < kFixedCount)
        return *kFixedCategories[index];
    return CATEGORY_COLOR_GROUP_PREFIX + std::to_string(index - kFixedCount + 1);
}

bool Language::ParseFromXML(const xmlNode* element)
{
    if (!HasName(element, TAG))
        return false;
    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next)
        if (HasName(attribute, ATTRIBUTE_NAME))
            name_ = AttributeText(attribute);

    std::map<int, SyntaxColorGroup> collected;
    for (const xmlNode* child = element->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        if (auto [category, colors] = ColorBgFgAuto::ParseFromXML(child); !category.empty()) {
            if (const int index = GetSyntaxColorGroupIndex(category); index >= 0)
                collected[index].colors_ = colors;
        } else if (auto [styleCategory, style] = SyntaxColorGroup::ParseFontStyle(child);
                   !styleCategory.empty()) {
            if (const int index = GetSyntaxColorGroupIndex(styleCategory); index >= 0)
                collected[index].fontStyle_ = style;
        }
    }
    groups_.assign(collected.empty() ? 0 : collected.rbegin()->first + 1, std::nullopt);
    for (auto& [index, group] : collected)
        groups_[index] = group;
    return true;
}

void Language::ParseToXML(xmlNode* parent) const
{
    xmlNode* element = AppendElement(parent, TAG);
    AddAttribute(element, ATTRIBUTE_NAME, name_);
    for (size_t index = 0; index < groups_.size(); ++index)
        if (groups_[index])
            groups_[index]->ParseToXML(element,
                                       GetSyntaxColorGroupCategory(static_cast<int>(index)));
}

bool Language::operator==(const Language& other) const
{
    return name_ == other.name_ && groups_ == other.groups_;
}

} // namespace orvThemes
