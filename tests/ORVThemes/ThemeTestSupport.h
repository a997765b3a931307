// Helpers of the theme tests: XML snippets in and out, a theme library that lives
// for one test, and a comparison of every section of two themes.
#pragma once

#include "ORVThemes/Theme.h"
#include "ORVThemes/ThemeLibrary.h"
#include "ORVThemes/ThemeXml.h"

#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <string>

namespace themeTest {

// The root element of a parsed snippet (the document stays with the caller).
inline const xmlNode* Root(const orvThemes::XmlDocument& document)
{
    return document ? xmlDocGetRootElement(document.get()) : nullptr;
}

// Reads the text of a section's element into section.
template <typename Section> void ReadInto(Section& section, const std::string& element)
{
    const auto document = orvThemes::Str2Xml(element);
    EXPECT_TRUE(section.ParseFromXML(Root(document))) << element;
}

// A section read from the text of its element, starting from section. (A copy:
// window-layout entries come back without their loaded flags.)
template <typename Section>
Section ReadSection(const std::string& element, Section section = Section())
{
    ReadInto(section, element);
    return section;
}

// An element as the library writes it, without formatting.
inline std::string Serialized(const xmlNode* element)
{
    xmlBufferPtr buffer = xmlBufferCreate();
    xmlNodeDump(buffer, element->doc, const_cast<xmlNode*>(element), 0, 0);
    std::string text(reinterpret_cast<const char*>(xmlBufferContent(buffer)),
                     static_cast<size_t>(xmlBufferLength(buffer)));
    xmlBufferFree(buffer);
    return text;
}

// A scratch document whose root "Parent" receives what a section writes.
class Scratch
{
public:
    Scratch() : document_(xmlNewDoc(BAD_CAST "1.0"))
    {
        parent_ = xmlNewDocNode(document_.get(), nullptr, BAD_CAST "Parent", nullptr);
        xmlDocSetRootElement(document_.get(), parent_);
    }
    xmlNode* Parent() const { return parent_; }
    // The children written so far, each as the library writes it.
    std::string Written() const
    {
        std::string text;
        for (const xmlNode* child = parent_->children; child; child = child->next)
            text += Serialized(child);
        return text;
    }

private:
    orvThemes::XmlDocument document_;
    xmlNode* parent_;
};

// A theme library for one test, in the given mode.
class LibraryScope
{
public:
    explicit LibraryScope(orvThemes::Theme::MODE mode = orvThemes::Theme::MODE_COMPARE)
        : savedMode_(orvThemes::Theme::mode)
    {
        orvThemes::ThemeLibrary::Init(mode);
    }
    ~LibraryScope()
    {
        orvThemes::ThemeLibrary::Done();
        orvThemes::Theme::mode = savedMode_;
    }
    LibraryScope(const LibraryScope&) = delete;
    LibraryScope& operator=(const LibraryScope&) = delete;

    orvThemes::ThemeLibrary& Library() const { return orvThemes::ThemeLibrary::Get(); }

private:
    orvThemes::Theme::MODE savedMode_;
};

// Every section equal, whatever the theme mode compares.
inline bool AllSectionsEqual(const orvThemes::Theme& a, const orvThemes::Theme& b)
{
    return a.GetWindowLayout() == b.GetWindowLayout() && a.GetEditor() == b.GetEditor() &&
           a.GetLanguages() == b.GetLanguages() && a.GetCompare() == b.GetCompare();
}

} // namespace themeTest
