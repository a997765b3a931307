/*
 * Moves the editor colours between an XML element and an Editor object. Two tables tie each
 * category text to the member that holds its value, and writing, reading and comparing all walk
 * these tables, so an entry added there is covered by all three. The one boolean is in neither
 * table, and each of those methods handles it separately. Reading tries a child as a pair, then as
 * a colour, then as the boolean, and stops at the first that yields a category.
 */
#include "ORVThemes/Editor.h"

#include "ORVThemes/ThemeXml.h"

namespace orvThemes {

const char* const Editor::TAG = "Editor";
const char* const Editor::TAG_COLOR = "Color";
const char* const Editor::TAG_BOOLEAN = "Boolean";
const char* const Editor::ATTRIBUTE_CATEGORY = "Category";
const char* const Editor::ATTRIBUTE_VALUE = "Value";
const char* const Editor::VALUE_TRUE = "true";
const char* const Editor::VALUE_FALSE = "false";

const char* const Editor::CATEGORY_PLAIN_TEXT = "Text";
const char* const Editor::CATEGORY_SELECTED_TEXT = "Selected Text";
const char* const Editor::CATEGORY_ACTIVE_LINE = "Active Line";
const char* const Editor::CATEGORY_ACTIVE_COLUMN = "Active Column";
const char* const Editor::CATEGORY_HIGHLIGHT_ALL = "Highlight All";
const char* const Editor::CATEGORY_TAGS = "HTML/XML Tags";
const char* const Editor::CATEGORY_AUTO_TEMPLATES = "Auto Templates";
const char* const Editor::CATEGORY_FOLDING_CONTROLS = "Folding Controls";
const char* const Editor::CATEGORY_BRACE_HIGHLIGHT = "Brace Highlight";
const char* const Editor::CATEGORY_LINE_NUMBERS_AND_RULERS = "Line Numbers and Ruler";
const char* const Editor::CATEGORY_HIGHLIGHTED_CONTROL_ITEM = "Highlighted Control Item";
const char* const Editor::CATEGORY_HIGHLIGHTED_CONTROL_ITEM_INACTIVE =
    "Highlighted Control Item Inactive";
const char* const Editor::CATEGORY_SPACES_TABS_LINE_ENDS = "Spaces, Tabs, Line Terminators";
const char* const Editor::CATEGORY_BOOKMARKS = "Bookmarks";
const char* const Editor::CATEGORY_COLUMN_MARKER = "Column Markers";
const char* const Editor::CATEGORY_READ_ONLY_BACKGROUND = "Read-Only Background";
const char* const Editor::CATEGORY_LCI_SAVED = "LCI Saved";
const char* const Editor::CATEGORY_LCI_UNSAVED = "LCI Unsaved";
const char* const Editor::CATEGORY_ACTIVE_LINE_ENABLED = "Active Line";

namespace {

// Holds the address of a category constant, so its text is reached with one dereference, and a
// pointer to member, so one table serves every Editor object.
struct PairEntry
{
    const char* const* category;
    ColorBgFg Editor::*member;
};

// The same link for a single colour. It needs its own type because a pointer to member is bound to
// the member's type.
struct ColorEntry
{
    const char* const* category;
    Color Editor::*member;
};

// The order in which the file holds them.
const PairEntry kPairs[] = {
    {&Editor::CATEGORY_PLAIN_TEXT, &Editor::plainText_},
    {&Editor::CATEGORY_SELECTED_TEXT, &Editor::selectedText_},
    {&Editor::CATEGORY_ACTIVE_LINE, &Editor::activeLine_},
    {&Editor::CATEGORY_ACTIVE_COLUMN, &Editor::activeColumn_},
    {&Editor::CATEGORY_HIGHLIGHT_ALL, &Editor::highlightAll_},
    {&Editor::CATEGORY_TAGS, &Editor::tags_},
    {&Editor::CATEGORY_AUTO_TEMPLATES, &Editor::autoTemplates_},
    {&Editor::CATEGORY_FOLDING_CONTROLS, &Editor::foldingControls_},
    {&Editor::CATEGORY_BRACE_HIGHLIGHT, &Editor::braceHighlight_},
    {&Editor::CATEGORY_LINE_NUMBERS_AND_RULERS, &Editor::lineNumbersAndRulers_},
    {&Editor::CATEGORY_HIGHLIGHTED_CONTROL_ITEM, &Editor::highlightedControlItem_},
    {&Editor::CATEGORY_HIGHLIGHTED_CONTROL_ITEM_INACTIVE, &Editor::highlightedControlItemInactive_},
};

// Written after the pairs, in this order. A colour member left out here would be neither written,
// read nor compared.
const ColorEntry kColors[] = {
    {&Editor::CATEGORY_SPACES_TABS_LINE_ENDS, &Editor::spacesTabsLineEnds_},
    {&Editor::CATEGORY_BOOKMARKS, &Editor::bookmarks_},
    {&Editor::CATEGORY_COLUMN_MARKER, &Editor::columnMarker_},
    {&Editor::CATEGORY_READ_ONLY_BACKGROUND, &Editor::readOnlyBackground_},
    {&Editor::CATEGORY_LCI_SAVED, &Editor::lciSaved_},
    {&Editor::CATEGORY_LCI_UNSAVED, &Editor::lciUnsaved_},
};

// (category, value) of a "Category"/"Value" element named tag.
template <typename Value, typename Read>
std::pair<std::string, Value> ParseCategoryValue(const xmlNode* element, const char* tag, Read read)
{
    // Value-initialised, so a bool starts as false and the category as empty, which callers take
    // as "not this kind of element".
    std::pair<std::string, Value> result{};
    if (!HasName(element, tag))
        return result;
    // The attributes may come in any order. Without a Value the initial value stays, and without a
    // Category the text stays empty.
    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
        if (HasName(attribute, Editor::ATTRIBUTE_CATEGORY))
            result.first = AttributeText(attribute);
        else if (HasName(attribute, Editor::ATTRIBUTE_VALUE))
            read(attribute, result.second);
    }
    return result;
}

// Shared by the colour and boolean writers, so both produce the shape that ParseCategoryValue
// reads back.
xmlNode* AppendCategoryValue(xmlNode* parent, const char* tag, const std::string& category,
                             const std::string& value)
{
    xmlNode* element = AppendElement(parent, tag);
    AddAttribute(element, Editor::ATTRIBUTE_CATEGORY, category);
    AddAttribute(element, Editor::ATTRIBUTE_VALUE, value);
    return element;
}

} // namespace

void Editor::ParseToXML(xmlNode* parent) const
{
    xmlNode* element = AppendElement(parent, TAG);
    for (const PairEntry& pair : kPairs)
        (this->*pair.member).ParseToXML(element, *pair.category);
    for (const ColorEntry& color : kColors)
        ParseColorToXML(element, *color.category, this->*color.member);
    ParseBooleanToXML(element, CATEGORY_ACTIVE_LINE_ENABLED, activeLineEnabled_);
}

bool Editor::ParseFromXML(const xmlNode* element)
{
    // Set before the loop so that a file that does carry these pairs overrides them; set
    // afterwards, they would replace what was just read.
    highlightedControlItem_ = ColorBgFg(Color(0x09, 0x50, 0xD0), Color(0xFF, 0xFF, 0xFF));
    highlightedControlItemInactive_ = ColorBgFg(Color(0xB0, 0xB0, 0xB0), Color(0, 0, 0));
    for (const xmlNode* child = element->children; child; child = child->next) {
        // libxml2 also lists text, such as the white space between elements, and comments as
        // children.
        if (child->type != XML_ELEMENT_NODE)
            continue;
        if (auto [category, pair] = ColorBgFg::ParseFromXML(child); !category.empty()) {
            // A category that is not in the table changes nothing, and when a file repeats one,
            // the last entry wins.
            for (const PairEntry& entry : kPairs)
                if (category == *entry.category)
                    this->*entry.member = pair;
        } else if (auto [colorCategory, color] = ParseColorFromXML(child); !colorCategory.empty()) {
            for (const ColorEntry& entry : kColors)
                if (colorCategory == *entry.category)
                    this->*entry.member = color;
        } else if (auto [flagCategory, flag] = ParseBooleanFromXML(child);
                   flagCategory == CATEGORY_ACTIVE_LINE_ENABLED) {
            // A matching child without a Value reads as false and turns the flag off, while a file
            // without the child leaves the flag alone.
            activeLineEnabled_ = flag;
        }
    }
    return true;
}

void Editor::ParseColorToXML(xmlNode* parent, const std::string& category, const Color& color)
{
    AppendCategoryValue(parent, TAG_COLOR, category, color.GetString());
}

void Editor::ParseBooleanToXML(xmlNode* parent, const std::string& category, bool value)
{
    // False is written out too, so that reading the file into a new Editor, whose flag starts as
    // true, restores it.
    AppendCategoryValue(parent, TAG_BOOLEAN, category, value ? VALUE_TRUE : VALUE_FALSE);
}

std::pair<std::string, Color> Editor::ParseColorFromXML(const xmlNode* element)
{
    // A "Color" with a Category but no Value comes back as black under that category, so
    // ParseFromXML then sets the member to black and does not keep its old colour.
    return ParseCategoryValue<Color>(
        element, TAG_COLOR, [](const xmlAttr* attribute, Color& color) { color.Set(attribute); });
}

std::pair<std::string, bool> Editor::ParseBooleanFromXML(const xmlNode* element)
{
    return ParseCategoryValue<bool>(element, TAG_BOOLEAN,
                                    [](const xmlAttr* attribute, bool& value) {
                                        // Only the exact text "true" counts; "True" and "1" both
                                        // give false.
                                        value = AttributeText(attribute) == VALUE_TRUE;
                                    });
}

bool Editor::operator==(const Editor& other) const
{
    for (const PairEntry& pair : kPairs)
        if (this->*pair.member != other.*pair.member)
            return false;
    for (const ColorEntry& color : kColors)
        if (this->*color.member != other.*color.member)
            return false;
    // The flag is outside both tables, so it has to be compared by itself.
    return activeLineEnabled_ == other.activeLineEnabled_;
}

} // namespace orvThemes
