// The window chrome of a theme: 41 colours and 15 gradients, each bound to its id
// text (WindowLayoutEntries.def), and the "Dockable Windows" font. The "Window"
// element of a theme file.
//
// Themed controls read the entries as members: `layout.fileTabText_.GetColor()` is
// the ID_FILETAB_TEXT colour. The id maps only serve reading, writing, copying and
// comparing; they point into this object's own members, so a layout is never
// copied member by member (copies rebuild their maps).
#pragma once

#include "ORVThemes/ControlIdColor.h"
#include "ORVThemes/ControlIdGradient.h"
#include "ORVThemes/Font.h"

#include <map>
#include <string>

namespace orvThemes {

class WindowLayout
{
public:
    static const char* const TAG;
    static const char* const DOCKABLE_WINDOW_FONT_CATEGORY;

    WindowLayout();
    WindowLayout(const WindowLayout& other);
    WindowLayout& operator=(const WindowLayout& other);

    // Copies the font and every value; ids and loaded flags stay.
    void CopyFrom(const WindowLayout& other);

    // Appends "Window": the font when set, every colour in id order, then every
    // gradient in id order.
    void ParseToXML(xmlNode* parent) const;
    // Reads a "Window" element, then derives the entries no file has supplied from
    // the others (see the .cpp). Always true.
    bool ParseFromXML(const xmlNode* element);

    bool operator==(const WindowLayout& other) const;
    bool operator!=(const WindowLayout& other) const { return !(*this == other); }

    const std::map<std::string, ControlIdColor*>& Colors() const { return controlIdColors_; }
    const std::map<std::string, ControlIdGradient*>& Gradients() const
    {
        return controlIdGradients_;
    }

    Font dockableWindowFont_;

#define ZD_WINDOW_COLOR(id, member) ControlIdColor member;
#define ZD_WINDOW_GRADIENT(id, member) ControlIdGradient member;
#include "ORVThemes/WindowLayoutEntries.def"
#undef ZD_WINDOW_COLOR
#undef ZD_WINDOW_GRADIENT

private:
    void Init();
    void Init(ControlIdColor& member, const char* id);
    void Init(ControlIdGradient& member, const char* id);
    void DeriveMissingEntries();

    std::map<std::string, ControlIdColor*> controlIdColors_;
    std::map<std::string, ControlIdGradient*> controlIdGradients_;
};

} // namespace orvThemes
