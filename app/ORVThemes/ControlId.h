// The id text that names one entry of the window layout in a theme file, and
// whether a file supplied the entry.
#pragma once

#include <libxml/tree.h>

#include <string>

namespace orvThemes {

class ControlId
{
public:
    static const char* const ATTRIBUTE_ID;

    ControlId() = default;
    explicit ControlId(const std::string& id) : xmlId_(id) {}

    // Appends <tag ID=.../> and returns it.
    xmlNode* ToXML(xmlNode* parent, const char* tag) const;
    // Takes the text of an "ID" attribute; other attributes are ignored.
    void ParseFromXML(const xmlAttr* attribute);

    std::string xmlId_;
    // Set once a theme file supplied the entry; never copied, compared or written.
    bool loaded_ = false;
};

} // namespace orvThemes
