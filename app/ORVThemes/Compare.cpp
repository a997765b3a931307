/*
 * Holds the colours and fonts of the compare section and reaches the colours through tables of
 * pointers to its own members. CompareEntries.def fills those tables once per object; copying,
 * comparing, reading and writing then just walk them. A second table gives each single colour,
 * including both halves of a pair, a numeric index for lookup. Because the tables point into the
 * object itself, they must be built anew for each object and never copied from another.
 */
#include "ORVThemes/Compare.h"

#include "ORVThemes/ThemeXml.h"

#include <cassert>
#include <map>

namespace orvThemes {

const char* const Compare::TAG = "Compare";
const char* const Compare::TAG_COLOR = "Color";
const char* const Compare::TAG_COLOR_PAIR = "ColorPair";
const char* const Compare::ATTRIBUTE_ID = "ID";
const char* const Compare::ATTRIBUTE_VALUE = "Value";
const char* const Compare::ATTRIBUTE_FG = "Foreground";
const char* const Compare::ATTRIBUTE_BG = "Background";
const char* const Compare::CATEGORY_TEXT_COMPARE_FONT = "Text Compare Font";
const char* const Compare::CATEGORY_BINARY_COMPARE_FONT = "Binary Compare Font";

bool Compare::BW = false;

namespace {

const size_t kDataIndexRoom = 40;

} // namespace

Compare::Compare()
{
    Constructor();
}

Compare::Compare(const Compare& other)
{
    // The tables have to be built before CopyFrom, which writes through them. A memberwise copy
    // would leave this object's pointers aimed at the members of other.
    Constructor();
    CopyFrom(other);
}

Compare& Compare::operator=(const Compare& other)
{
    // Only values are assigned; the tables keep pointing at this object's members. Self-assignment
    // just writes each value onto itself.
    CopyFrom(other);
    return *this;
}

// Each entry of the .def file becomes one Init call with the member and its id as text. The order
// of entries fixes the data indexes, so inserting one in the middle shifts the indexes after it.
void Compare::Constructor()
{
    dataIndex_.clear();
    dataIndex_.reserve(kDataIndexRoom);
#define ZD_COMPARE_COLOR(id, member) Init(member, #id);
#define ZD_COMPARE_PAIR(id, member) Init(member, #id);
#include "ORVThemes/CompareEntries.def"
#undef ZD_COMPARE_COLOR
#undef ZD_COMPARE_PAIR
}

void Compare::Init(Color& color, const char* id)
{
    colors_.emplace_back(&color, id);
    // The size before the push is the slot the colour is about to take.
    color.SetDataIndex(dataIndex_.size());
    dataIndex_.push_back(&color);
}

void Compare::Init(ColorBgFg& pair, const char* id)
{
    colorsBgFg_.emplace_back(&pair, id);
    // A pair takes two neighbouring slots, foreground first: with 5 slots in use, the foreground
    // gets 5 and the background 6. Swapping the order would swap what those indexes return.
    for (Color* color : {&pair.foreground, &pair.background}) {
        color->SetDataIndex(dataIndex_.size());
        dataIndex_.push_back(color);
    }
}

void Compare::CopyFrom(const Compare& other)
{
    textCompareFont_ = other.textCompareFont_;
    binaryCompareFont_ = other.binaryCompareFont_;
    assert(colors_.size() == other.colors_.size());
    assert(colorsBgFg_.size() == other.colorsBgFg_.size());
    // Both objects were filled from the same entry list, so position i means the same id in each.
    // Color's assignment leaves the data index alone, so the slots of this object stay valid.
    for (size_t i = 0; i < colors_.size(); ++i)
        *colors_[i].first = *other.colors_[i].first;
    for (size_t i = 0; i < colorsBgFg_.size(); ++i)
        *colorsBgFg_[i].first = *other.colorsBgFg_[i].first;
}

void Compare::ParseToXML(xmlNode* parent) const
{
    xmlNode* element = AppendElement(parent, TAG);
    textCompareFont_.ParseToXML(element, CATEGORY_TEXT_COMPARE_FONT);
    binaryCompareFont_.ParseToXML(element, CATEGORY_BINARY_COMPARE_FONT);
    for (const auto& [color, id] : colors_)
        ParseToXML(element, id, *color);
    for (const auto& [pair, id] : colorsBgFg_)
        ParseToXML(element, id, *pair);
}

void Compare::ParseToXML(xmlNode* parent, const std::string& id, const Color& color)
{
    xmlNode* element = AppendElement(parent, TAG_COLOR);
    AddAttribute(element, ATTRIBUTE_ID, id);
    AddAttribute(element, ATTRIBUTE_VALUE, color.GetString());
}

void Compare::ParseToXML(xmlNode* parent, const std::string& id, const ColorBgFg& pair)
{
    xmlNode* element = AppendElement(parent, TAG_COLOR_PAIR);
    AddAttribute(element, ATTRIBUTE_ID, id);
    AddAttribute(element, ATTRIBUTE_FG, pair.foreground.GetString());
    AddAttribute(element, ATTRIBUTE_BG, pair.background.GetString());
}

std::pair<std::string, Color> Compare::ParseColorFromXML(const xmlNode* element)
{
    std::pair<std::string, Color> result;
    if (!HasName(element, TAG_COLOR))
        return result;
    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
        if (HasName(attribute, ATTRIBUTE_VALUE))
            result.second.Set(attribute);
        else if (HasName(attribute, ATTRIBUTE_ID))
            result.first = AttributeText(attribute);
    }
    return result;
}

// Separate from ColorBgFg::ParseFromXML because pairs in this section are named by "ID" instead of
// "Category". An element with another tag gives an empty id, which the caller takes as no match.
std::pair<std::string, ColorBgFg> Compare::ParseColorBgFgFromXML(const xmlNode* element)
{
    std::pair<std::string, ColorBgFg> result;
    if (!HasName(element, TAG_COLOR_PAIR))
        return result;
    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
        if (HasName(attribute, ATTRIBUTE_FG))
            result.second.foreground.Set(attribute);
        else if (HasName(attribute, ATTRIBUTE_BG))
            result.second.background.Set(attribute);
        else if (HasName(attribute, ATTRIBUTE_ID))
            result.first = AttributeText(attribute);
    }
    return result;
}

bool Compare::ParseFromXML(const xmlNode* element)
{
    // Maps from id to this object's own members, so that storing a parsed value changes the member
    // directly. If an id occurred twice, emplace would keep the first.
    std::map<std::string, Color*> colorById;
    for (const auto& [color, id] : colors_)
        colorById.emplace(id, color);
    std::map<std::string, ColorBgFg*> pairById;
    for (const auto& [pair, id] : colorsBgFg_)
        pairById.emplace(id, pair);

    for (const xmlNode* child = element->children; child; child = child->next) {
        // Skips the text nodes that indentation leaves between elements, and comments.
        if (child->type != XML_ELEMENT_NODE)
            continue;
        // The fonts are tried first; a child that either of them accepts is not examined as a
        // colour.
        if (textCompareFont_.ParseFromXML(child, CATEGORY_TEXT_COMPARE_FONT) ||
            binaryCompareFont_.ParseFromXML(child, CATEGORY_BINARY_COMPARE_FONT))
            continue;
        // An empty id means the child is no Color element or has no ID, and it is then tried as a
        // pair. Ids without an entry are ignored, and entries the file does not mention keep their
        // present values. An entry that is named without a Value becomes black.
        if (auto [id, color] = ParseColorFromXML(child); !id.empty()) {
            if (const auto found = colorById.find(id); found != colorById.end())
                *found->second = color;
        } else if (auto [pairId, pair] = ParseColorBgFgFromXML(child); !pairId.empty()) {
            if (const auto found = pairById.find(pairId); found != pairById.end())
                *found->second = pair;
        }
    }
    return true;
}

bool Compare::operator==(const Compare& other) const
{
    if (textCompareFont_ != other.textCompareFont_ ||
        binaryCompareFont_ != other.binaryCompareFont_)
        return false;
    // Compares by position and without a size check, relying on both tables having been built from
    // the same entries.
    for (size_t i = 0; i < colors_.size(); ++i)
        if (*colors_[i].first != *other.colors_[i].first)
            return false;
    for (size_t i = 0; i < colorsBgFg_.size(); ++i)
        if (*colorsBgFg_[i].first != *other.colorsBgFg_[i].first)
            return false;
    return true;
}

const Color& Compare::GetColorFromDataIndex(size_t index) const
{
    // Static, so the reference returned for an index out of range stays valid. For a valid index
    // the reference is to the member itself and shows later changes to it.
    static const Color black;
    return index < dataIndex_.size() ? *dataIndex_[index] : black;
}

} // namespace orvThemes
