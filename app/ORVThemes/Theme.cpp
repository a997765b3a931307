#include "ORVThemes/Theme.h"

#include <libxml/parser.h>
#include <libxml/xmlversion.h>

namespace orvThemes {

const char* const Theme::TAG = "XETheme";
Theme::MODE Theme::mode = Theme::MODE_COMPARE;

namespace {

// The library interface the theme files are read and written with.
const int kXmlInterfaceVersion = 20902;

const SyntaxColorGroup* UsableGroup(const Language* language, size_t groupIndex)
{
    if (!language || groupIndex >= language->groups_.size() || !language->groups_[groupIndex])
        return nullptr;
    return &*language->groups_[groupIndex];
}

} // namespace

bool Theme::Load(const std::string& text)
{
    xmlCheckVersion(kXmlInterfaceVersion);
    const XmlDocument document = Str2Xml(text);
    return ParseFromXML(document.get());
}

std::string Theme::Dump() const
{
    xmlCheckVersion(kXmlInterfaceVersion);
    XmlDocument document(xmlNewDoc(BAD_CAST "1.0"));
    if (!document)
        return std::string();
    ParseToXML(document.get());
    return Xml2Str(document.get());
}

bool Theme::ParseFromXML(const xmlDoc* document)
{
    const xmlNode* root = document ? xmlDocGetRootElement(document) : nullptr;
    if (!root || !HasName(root, TAG))
        return false;
    bool ok = true;
    for (const xmlNode* child = root->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        if (HasName(child, WindowLayout::TAG))
            ok = windowLayout_.ParseFromXML(child) && ok;
        else if (HasName(child, Editor::TAG))
            ok = editor_.ParseFromXML(child) && ok;
        else if (HasName(child, Languages::TAG))
            ok = languages_.ParseFromXML(child) && ok;
        else if (HasName(child, Compare::TAG))
            ok = compare_.ParseFromXML(child) && ok;
    }
    return ok;
}

void Theme::ParseToXML(xmlDoc* document) const
{
    xmlNode* root = xmlNewDocNode(document, nullptr, BAD_CAST TAG, nullptr);
    xmlDocSetRootElement(document, root);
    windowLayout_.ParseToXML(root);
    editor_.ParseToXML(root);
    languages_.ParseToXML(root);
    compare_.ParseToXML(root);
}

bool Theme::operator==(const Theme& other) const
{
    if (windowLayout_ != other.windowLayout_)
        return false;
    switch (mode) {
    case MODE_COMPARE:
        return compare_ == other.compare_;
    case MODE_EDITOR:
        return editor_ == other.editor_ && languages_ == other.languages_;
    }
    return true;
}

template <typename Accept>
const SyntaxColorGroup* Theme::FindGroup(size_t languageIndex, size_t groupIndex,
                                         Accept accept) const
{
    for (const Language* language :
         {languages_.LookUp(languageIndex), languages_.GetDefaultLanguage()}) {
        const SyntaxColorGroup* group = UsableGroup(language, groupIndex);
        if (group && accept(*group))
            return group;
    }
    return nullptr;
}

Color Theme::GetFgColor(size_t languageIndex, size_t groupIndex) const
{
    const auto* group =
        FindGroup(languageIndex, groupIndex, [](const SyntaxColorGroup&) { return true; });
    return group ? group->colors_.foreground : editor_.plainText_.foreground;
}

Color Theme::GetBgColor(size_t languageIndex, size_t groupIndex) const
{
    const auto* group = FindGroup(languageIndex, groupIndex, [](const SyntaxColorGroup& found) {
        return !found.colors_.Auto;
    });
    return group ? group->colors_.background : editor_.plainText_.background;
}

SyntaxColorGroup::FONT_STYLE Theme::GetFontStyle(size_t languageIndex, size_t groupIndex) const
{
    const auto* group =
        FindGroup(languageIndex, groupIndex, [](const SyntaxColorGroup&) { return true; });
    return group ? group->fontStyle_ : SyntaxColorGroup::Normal;
}

} // namespace orvThemes
