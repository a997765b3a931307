// A window-layout gradient entry: <Gradient ID= Start= Finish=/>. #808080 to
// #C0C0C0 unless a file says otherwise.
#pragma once

#include "ORVThemes/ControlId.h"
#include "ORVThemes/Gradient.h"

namespace orvThemes {

class ControlIdGradient : public ControlId
{
public:
    static const char* const TAG;
    static const char* const ATTRIBUTE_COLOR_VALUE_FROM;
    static const char* const ATTRIBUTE_COLOR_VALUE_TO;

    ControlIdGradient() = default;
    explicit ControlIdGradient(const std::string& id) : ControlId(id) {}
    // A copy has the id and the value; a fresh loaded flag.
    ControlIdGradient(const ControlIdGradient& other)
        : ControlId(other.xmlId_), gradient_(other.gradient_)
    {
    }
    // Copies Start and Finish only: the id and the loaded flag stay.
    ControlIdGradient& operator=(const ControlIdGradient& other);

    const Gradient& GetGradient() const { return gradient_; }
    Gradient& GetGradient() { return gradient_; }

    // Reads a "Gradient" element's id, Start and Finish; other elements change nothing.
    void ParseFromXML(const xmlNode* element);
    void ParseToXML(xmlNode* parent) const;

    bool operator==(const ControlIdGradient& other) const { return gradient_ == other.gradient_; }
    bool operator!=(const ControlIdGradient& other) const { return !(*this == other); }

private:
    Gradient gradient_{Color(0x80, 0x80, 0x80), Color(0xC0, 0xC0, 0xC0)};
};

} // namespace orvThemes
