// A window-layout colour entry: <Color ID= Value=/>. White unless a file says
// otherwise.
#pragma once

#include "ORVThemes/Color.h"
#include "ORVThemes/ControlId.h"

namespace orvThemes {

class ControlIdColor : public ControlId
{
public:
    static const char* const TAG;
    static const char* const ATTRIBUTE_COLOR_VALUE;

    ControlIdColor() = default;
    explicit ControlIdColor(const std::string& id) : ControlId(id) {}
    // A copy has the id and the value; a fresh loaded flag.
    ControlIdColor(const ControlIdColor& other) : ControlId(other.xmlId_), color_(other.color_) {}
    // Copies the colour only: the id and the loaded flag stay.
    ControlIdColor& operator=(const ControlIdColor& other);

    const Color& GetColor() const { return color_; }
    Color& GetColor() { return color_; }

    // Reads a "Color" element's id and value; other elements change nothing.
    void ParseFromXML(const xmlNode* element);
    void ParseToXML(xmlNode* parent) const;

    bool operator==(const ControlIdColor& other) const { return color_ == other.color_; }
    bool operator!=(const ControlIdColor& other) const { return !(*this == other); }

private:
    Color color_{255, 255, 255};
};

} // namespace orvThemes
