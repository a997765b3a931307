/*
 * Parses a menu file and copies its menu bar into a tree of plain entries. ReadMenuLayout finds
 * the bar and sets the result code, and ReadEntries walks the elements recursively in document
 * order. The entries hold their own strings, so the layout outlives the XML document, which is
 * freed on return.
 */
#include "menus/MenuLayout.h"

#include "menus/MenuXml.h"

namespace {

// Deeper nesting than any menu needs is cut off, so a hostile file cannot exhaust the
// stack of the recursive readers that walk the tree.
constexpr int kMaxDepth = 32;

std::vector<zdxMenuEntry> ReadEntries(const xmlNode* parent, int depth)
{
    std::vector<zdxMenuEntry> entries;
    for (const xmlNode* node = parent->children; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE)
            continue;
        zdxMenuEntry entry;
        if (orvThemes::HasName(node, "Menu")) {
            entry.kind = zdxMenuEntry::Kind::Menu;
            entry.label = AttributeValue(node, "Label");
            // The bar's own entries are read at depth 0. A menu found at depth 32 is still listed,
            // but with no children.
            if (depth < kMaxDepth)
                entry.children = ReadEntries(node, depth + 1);
        } else if (orvThemes::HasName(node, "CommandItem")) {
            entry.kind = zdxMenuEntry::Kind::Command;
            entry.idName = AttributeValue(node, "IDName");
        } else if (orvThemes::HasName(node, "Separator")) {
            entry.kind = zdxMenuEntry::Kind::Separator;
        } else {
            continue;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace

zdxMenuLayout ReadMenuLayout(const wxString& path)
{
    zdxMenuLayout layout;
    const orvThemes::XmlDocument document = ReadMenuXmlFile(path);
    const xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
    // A null root is allowed here: FirstChildElement then returns null, so a failed parse and a
    // missing bar both leave kNotParsed.
    const xmlNode* menuBar = FirstChildElement(root, "MenuBar");
    if (!menuBar)
        return layout;
    // This means no child nodes at all, as in "<MenuBar/>". A bar holding only blanks or comments
    // has children and gives kBuilt with no menus.
    if (!menuBar->children) {
        layout.result = zdxMenuLayoutResult::kEmptyMenuBar;
        return layout;
    }
    layout.result = zdxMenuLayoutResult::kBuilt;
    for (zdxMenuEntry& entry : ReadEntries(menuBar, 0))
        if (entry.kind == zdxMenuEntry::Kind::Menu)
            layout.menus.push_back(std::move(entry));
    return layout;
}
