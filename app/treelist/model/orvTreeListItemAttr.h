// What a row shows beyond its texts, made the first time it is needed: its text and
// background colour indexes (data indexes of the current theme's compare colours,
// resolved at every paint) and its own font.
#pragma once

#include "treelist/model/TreeListRowFont.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

class orvTreeListItemAttr
{
public:
    bool hasTextColorIndex = false;
    size_t textColorIndex = 0;
    bool hasBackgroundColorIndex = false;
    size_t backgroundColorIndex = 0;
    // Fixed 0xRRGGBB colours that win over the indexes; unset, the row follows the theme.
    std::optional<uint32_t> textRgb;
    std::optional<uint32_t> backgroundRgb;
    // None until a font is set: the row then paints in the normal or bold font.
    std::unique_ptr<TreeListRowFont> font;

    bool HasValidFont() const { return font && font->IsOk(); }
};
