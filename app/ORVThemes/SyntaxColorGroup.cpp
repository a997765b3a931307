#include "ORVThemes/SyntaxColorGroup.h"

#include "ORVThemes/ThemeXml.h"

#include <libxml/tree.h>

namespace orvThemes {

const char* const SyntaxColorGroup::TAG_FONT_STYLE = "FontStyle";
const char* const SyntaxColorGroup::VALUE_FONT_STYLE_VALUE_NORMAL = "Normal";
const char* const SyntaxColorGroup::VALUE_FONT_STYLE_VALUE_BOLD = "Bold";
const char* const SyntaxColorGroup::VALUE_FONT_STYLE_VALUE_ITALIC = "Italic";
const char* const SyntaxColorGroup::VALUE_FONT_STYLE_VALUE_UNDERLINE = "Underline";

namespace {

const char* const* const kStyleWords[] = {
    &SyntaxColorGroup::VALUE_FONT_STYLE_VALUE_NORMAL,
    &SyntaxColorGroup::VALUE_FONT_STYLE_VALUE_BOLD,
    &SyntaxColorGroup::VALUE_FONT_STYLE_VALUE_ITALIC,
    &SyntaxColorGroup::VALUE_FONT_STYLE_VALUE_UNDERLINE,
};

} // namespace

void SyntaxColorGroup::ParseToXML(xmlNode* parent, const std::string& category) const
{
    colors_.ParseToXML(parent, category);
    xmlNode* style = AppendElement(parent, TAG_FONT_STYLE);
    AddAttribute(style, ColorBgFg::ATTRIBUTE_CATEGORY, category);
    const std::string word = GetFontStyleString(fontStyle_);
    xmlNodeAddContentLen(style, BAD_CAST word.data(), static_cast<int>(word.size()));
}

std::string SyntaxColorGroup::GetFontStyleString(int style)
{
    if (style < Normal || style > Underline)
        return std::string();
    return *kStyleWords[style];
}

std::pair<std::string, SyntaxColorGroup::FONT_STYLE>
SyntaxColorGroup::ParseFontStyle(const xmlNode* element)
{
    std::pair<std::string, FONT_STYLE> result{std::string(), Normal};
    if (!HasName(element, TAG_FONT_STYLE))
        return result;
    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next)
        if (HasName(attribute, ColorBgFg::ATTRIBUTE_CATEGORY))
            result.first = AttributeText(attribute);
    const std::string text = GetXMLContentString(element->children);
    for (int style = Normal; style <= Underline; ++style)
        if (text.find(*kStyleWords[style]) != std::string::npos) {
            result.second = static_cast<FONT_STYLE>(style);
            return result;
        }
    // No style word: nothing to place.
    result.first.clear();
    return result;
}

bool SyntaxColorGroup::operator==(const SyntaxColorGroup& other) const
{
    return colors_ == other.colors_ && fontStyle_ == other.fontStyle_;
}

} // namespace orvThemes
