// A colour pair whose background may be automatic: with Auto set the pair's own
// background is not used and the language queries of Theme fall back to the
// "Default" language and then to the editor's text background.
#pragma once

#include "ORVThemes/ColorBgFg.h"

namespace orvThemes {

class ColorBgFgAuto : public ColorBgFg
{
public:
    static const char* const ATTRIBUTE_AUTO;

    ColorBgFgAuto() = default;
    ColorBgFgAuto(const Color& background, const Color& foreground, bool autoBackground);

    // The pair's element with Auto= "true" or "false" after its colours.
    xmlNode* ParseToXML(xmlNode* parent, const std::string& category) const override;

    // As ColorBgFg::ParseFromXML with Auto true unless an "Auto" attribute says
    // anything but exactly "true".
    static std::pair<std::string, ColorBgFgAuto> ParseFromXML(const xmlNode* element);

    bool operator==(const ColorBgFgAuto& other) const;
    bool operator!=(const ColorBgFgAuto& other) const { return !(*this == other); }

    bool Auto = true;
};

} // namespace orvThemes
