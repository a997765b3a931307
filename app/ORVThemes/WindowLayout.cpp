/*
 * Keeps a theme's window colours and gradients as members that can also be reached by their XML
 * id. Init registers the entries of WindowLayoutEntries.def in two maps of pointers to members,
 * and copying, comparing, writing and parsing run over those maps. The font is in neither map, so
 * each of these handles it by name. ParseFromXML marks the entries it reads and ends by deriving
 * values for newer ones the theme lacks.
 */
#include "ORVThemes/WindowLayout.h"

#include "ORVThemes/ThemeXml.h"

#include <algorithm>
#include <cassert>

namespace orvThemes {
namespace {

// For two entries of the same kind, colour or gradient. An entry that the theme set itself is left
// alone.
template <typename Entry> void FillIfMissing(Entry& entry, const Entry& value)
{
    if (!entry.loaded_)
        entry = value;
}

// Writes the colour and leaves loaded_ false, so the entry still counts as missing.
void FillIfMissing(ControlIdColor& entry, const Color& value)
{
    if (!entry.loaded_)
        entry.GetColor() = value;
}

// Each component times 1.2, rounded down, at most 255.
Color Brighter(const Color& color)
{
    // The product is worked out in unsigned, as 255 * 120 does not fit a byte. 100 becomes 120;
    // 220 would become 264 and is held at 255.
    const auto part = [](unsigned c) {
        return static_cast<std::uint8_t>(std::min(c * 120 / 100, 255u));
    };
    return Color(part(color.Red()), part(color.Green()), part(color.Blue()));
}

// Odd components round down: 255 becomes 127.
Color Halved(const Color& color)
{
    return Color(color.Red() / 2, color.Green() / 2, color.Blue() / 2);
}

} // namespace

const char* const WindowLayout::TAG = "Window";
const char* const WindowLayout::DOCKABLE_WINDOW_FONT_CATEGORY = "Dockable Windows";

WindowLayout::WindowLayout()
{
    Init();
}

WindowLayout::WindowLayout(const WindowLayout& other)
{
    // The maps must point at this object's own members, so they are built here. Copying the maps
    // of other would leave pointers into other.
    Init();
    CopyFrom(other);
}

WindowLayout& WindowLayout::operator=(const WindowLayout& other)
{
    // The maps already point at this object's members, so only values are copied. A second Init
    // would trip its asserts, as the ids are set by now.
    CopyFrom(other);
    return *this;
}

void WindowLayout::Init()
{
// Each entry of the .def file expands to one Init call, with #id making the string used in the
// XML. An entry added there is copied, compared, read and written without more code here.
#define ZD_WINDOW_COLOR(id, member) Init(member, #id);
#define ZD_WINDOW_GRADIENT(id, member) Init(member, #id);
#include "ORVThemes/WindowLayoutEntries.def"
#undef ZD_WINDOW_COLOR
#undef ZD_WINDOW_GRADIENT
}

void WindowLayout::Init(ControlIdColor& member, const char* id)
{
    // A non-empty id means the member is already registered, by a repeated entry or a second Init.
    assert(member.xmlId_.empty());
    member.xmlId_ = id;
    controlIdColors_.emplace(id, &member);
}

void WindowLayout::Init(ControlIdGradient& member, const char* id)
{
    assert(member.xmlId_.empty());
    member.xmlId_ = id;
    controlIdGradients_.emplace(id, &member);
}

void WindowLayout::CopyFrom(const WindowLayout& other)
{
    dockableWindowFont_ = other.dockableWindowFont_;
    assert(controlIdColors_.size() == other.controlIdColors_.size());
    assert(controlIdGradients_.size() == other.controlIdGradients_.size());
    // The maps are walked in step, which relies on both holding the same ids in the same order.
    // The asserts check this in debug builds.
    auto theirColor = other.controlIdColors_.begin();
    for (auto& [id, color] : controlIdColors_) {
        assert(id == theirColor->first);
        *color = *(theirColor++)->second;
    }
    auto theirGradient = other.controlIdGradients_.begin();
    for (auto& [id, gradient] : controlIdGradients_) {
        assert(id == theirGradient->first);
        *gradient = *(theirGradient++)->second;
    }
}

void WindowLayout::ParseToXML(xmlNode* parent) const
{
    xmlNode* element = AppendElement(parent, TAG);
    dockableWindowFont_.ParseToXML(element, DOCKABLE_WINDOW_FONT_CATEGORY);
    for (const auto& entry : controlIdColors_)
        entry.second->ParseToXML(element);
    for (const auto& entry : controlIdGradients_)
        entry.second->ParseToXML(element);
}

// The children may come in any order. Unknown tags and ids are passed over, and for a repeated id
// the later element wins. The element must not be null.
bool WindowLayout::ParseFromXML(const xmlNode* element)
{
    for (const xmlNode* child = element->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        if (HasName(child, Font::TAG)) {
            dockableWindowFont_.ParseFromXML(child, DOCKABLE_WINDOW_FONT_CATEGORY);
        } else if (HasName(child, ControlIdColor::TAG)) {
            // Read into a temporary, because the id that selects the target is known only after
            // parsing.
            ControlIdColor read;
            read.ParseFromXML(child);
            if (const auto color = controlIdColors_.find(read.xmlId_);
                color != controlIdColors_.end()) {
                *color->second = read;
                // Keeps DeriveMissingEntries from replacing the value just read.
                color->second->loaded_ = true;
            } else if (const auto gradient = controlIdGradients_.find(read.xmlId_);
                       gradient != controlIdGradients_.end()) {
                // A single colour paints the whole gradient.
                gradient->second->GetGradient() = Gradient(read.GetColor(), read.GetColor());
                gradient->second->loaded_ = true;
            }
        } else if (HasName(child, ControlIdGradient::TAG)) {
            // A gradient element whose id names a colour entry is ignored; only a colour given for
            // a gradient is converted.
            ControlIdGradient read;
            read.ParseFromXML(child);
            if (const auto gradient = controlIdGradients_.find(read.xmlId_);
                gradient != controlIdGradients_.end()) {
                *gradient->second = read;
                gradient->second->loaded_ = true;
            }
        }
    }
    // Has to follow the loop, since an entry and the older one it derives from may come in either
    // order.
    DeriveMissingEntries();
    return true;
}

// Entries added to the layout after themes were already written take their
// values from older entries. No rule reads an entry another rule writes.
void WindowLayout::DeriveMissingEntries()
{
    FillIfMissing(fileTabControlButtons_, Color(0, 0, 0));
    FillIfMissing(fileTabControlButtonsBackgroundHighlight_, Color(0x30, 0x30, 0x30));
    // The older entry is used with whatever value it holds, whether or not the theme set it.
    FillIfMissing(fileTabButton_, dockableWindowCaptionButton_);
    FillIfMissing(fileTabButtonBackgroundHighlight_, dockableWindowCaptionButtonHighlight_);
    FillIfMissing(fileTabButtonBackgroundMouseDown_, dockableWindowCaptionButtonMouseDown_);
    FillIfMissing(dockableWindowHiddenTextAndBorder_, dockableWindowCaptionText_);
    FillIfMissing(dockableWindowHiddenBackground_, toolbarGradient_);
    FillIfMissing(toolbarCustomizeButtonIcon_, Color(0, 0, 0));
    // The older entry is a gradient and the divider a single colour, so the gradient's average is
    // taken.
    FillIfMissing(splitterDivider_, applicationPaneDivider_.GetGradient().Average());
    FillIfMissing(scrollBarKnob_, Color(0x90, 0x90, 0x90));
    FillIfMissing(scrollBarKnobHighlighted_, Color(0xC0, 0xC0, 0xC0));
    FillIfMissing(menuTopLevelTextDisabled_, Halved(menuTopLevelText_.GetColor()));
    // A highlight of (100, 150, 230) gives a toggle background of (120, 180, 255).
    FillIfMissing(menuItemCheckedBackgroundToggle_,
                  Brighter(menuItemBackgroundHighlight_.GetColor()));
    FillIfMissing(menuItemBorderToggle_, Brighter(menuItemBorderHighlight_.GetColor()));
}

bool WindowLayout::operator==(const WindowLayout& other) const
{
    // Equal sizes are settled first, so the paired iterators below cannot run past the end of the
    // other maps.
    if (controlIdColors_.size() != other.controlIdColors_.size() ||
        controlIdGradients_.size() != other.controlIdGradients_.size() ||
        dockableWindowFont_ != other.dockableWindowFont_)
        return false;
    auto theirColor = other.controlIdColors_.begin();
    for (const auto& entry : controlIdColors_)
        if (*entry.second != *(theirColor++)->second)
            return false;
    auto theirGradient = other.controlIdGradients_.begin();
    for (const auto& entry : controlIdGradients_)
        if (*entry.second != *(theirGradient++)->second)
            return false;
    return true;
}

} // namespace orvThemes
