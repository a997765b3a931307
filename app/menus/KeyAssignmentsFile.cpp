/*
 * Reads the commands file into records and merges their marked changes back into an XML tree. A
 * save parses the file again instead of keeping the tree from the first read, so elements without
 * a change mark are carried over as they are at that moment. Elements are found by id name and by
 * the keys they held when read, since a command may have several. The whole document is then put
 * in place in one replacement.
 */
#include "menus/KeyAssignmentsFile.h"

#include "Config/NativePath.h"
#include "Generated/CommandsXMLWriter.h"
#include "menus/KeyAssignments.h"
#include "menus/MenuXml.h"
#include "platform/AtomicFile.h"

namespace {

// With null keys the first element of that name matches, whatever keys it holds.
xmlNode* FindItem(xmlNode* root, const wxString& name, const wxString* keys)
{
    for (xmlNode* item = root->children; item; item = item->next)
        if (item->type == XML_ELEMENT_NODE && AttributeValue(item, "Name") == name &&
            (!keys || AttributeValue(item, "ShortcutKey") == *keys))
            return item;
    return nullptr;
}

// The root's last child is often the line break before the closing tag, so text nodes are passed
// over.
xmlNode* LastElement(xmlNode* root)
{
    for (xmlNode* node = root->last; node; node = node->prev)
        if (node->type == XML_ELEMENT_NODE)
            return node;
    return nullptr;
}

// Where the file keeps its own indentation, a new element takes the indentation of the
// last one, so the file stays readable.
void AddItem(xmlNode* root, const zdxKeyAssignment& record)
{
    xmlNode* item = xmlNewDocNode(root->doc, nullptr, BAD_CAST "CommandItem", nullptr);
    const std::pair<const char*, wxString> fields[] = {
        {"Label", record.label},      {"Name", record.name},
        {"ShortcutKey", record.keys}, {"Description", record.description},
        {"Group", record.group},      {"CustomLabel", wxString()}};
    // libxml2 copies each value, so the temporary UTF-8 text may end with the statement.
    for (const auto& [name, value] : fields)
        xmlNewProp(item, BAD_CAST name, BAD_CAST value.utf8_string().c_str());
    xmlNode* last = LastElement(root);
    // Without a text node before the last element there is no indentation to copy, and the item is
    // simply appended.
    if (!last || !last->prev || last->prev->type != XML_TEXT_NODE) {
        xmlAddChild(root, item);
        return;
    }
    // The element is linked first and the text then goes between two elements, where libxml2 has
    // no neighbouring text node to merge it into.
    xmlAddNextSibling(last, item);
    xmlAddPrevSibling(item, xmlNewDocText(root->doc, last->prev->content));
}

void RemoveItem(xmlNode* item)
{
    // The text before the element goes with it, or an empty line would remain. Each node is
    // unlinked before it is freed, because xmlFreeNode does not detach it from its siblings.
    if (item->prev && item->prev->type == XML_TEXT_NODE) {
        xmlNode* indentation = item->prev;
        xmlUnlinkNode(indentation);
        xmlFreeNode(indentation);
    }
    xmlUnlinkNode(item);
    xmlFreeNode(item);
}

// True when the record changed the document.
bool Apply(xmlNode* root, const zdxKeyAssignment& record)
{
    switch (record.change) {
    case zdxKeyChange::kNone:
        return false;
    case zdxKeyChange::kAdded:
        AddItem(root, record);
        return true;
    case zdxKeyChange::kUpdated: {
        xmlNode* item = FindItem(root, record.name, &record.fileKeys);
        // If the element's keys changed in the file since the reading, the name alone decides. The
        // removal below has no such fallback, so an element with different keys is kept.
        if (!item)
            item = FindItem(root, record.name, nullptr);
        if (item)
            xmlSetProp(item, BAD_CAST "ShortcutKey", BAD_CAST record.keys.utf8_string().c_str());
        return item != nullptr;
    }
    case zdxKeyChange::kRemoved: {
        xmlNode* item = FindItem(root, record.name, &record.fileKeys);
        if (item)
            RemoveItem(item);
        return item != nullptr;
    }
    }
    return false;
}

} // namespace

bool ReadKeyAssignments(const wxString& path, std::vector<zdxKeyAssignment>& records)
{
    const orvThemes::XmlDocument document = ReadMenuXmlFile(path);
    const xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
    if (!root)
        return false;
    for (const xmlNode* item = root->children; item; item = item->next) {
        if (item->type != XML_ELEMENT_NODE)
            continue;
        const wxString keys = AttributeValue(item, "ShortcutKey");
        records.push_back({AttributeValue(item, "Label"), AttributeValue(item, "Name"), keys,
                           AttributeValue(item, "Description"), AttributeValue(item, "Group"),
                           zdxKeyChange::kNone, keys});
    }
    return true;
}

zdxKeySaveResult SaveKeyAssignments(const wxString& path, const zdxKeyAssignments& assignments,
                                    const wxString& version)
{
    orvThemes::XmlDocument document;
    // Catalogue records skip the read, which leaves the document null and starts it from the
    // catalogue text.
    if (!assignments.FromCatalogue())
        document = ReadMenuXmlFile(path);
    const bool fresh = !document;
    if (fresh)
        document = ReadMenuXmlText(CommandsXmlText(version));
    xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
    if (!root)
        return {zdxKeySave::kFailed, "the commands could not be put together"};
    // A document built afresh counts as a change even when no record has one, so it is written.
    bool changed = fresh;
    // Apply stands left of the "||" so that it runs for each record; the other way round, the
    // first change would stop the later ones from being applied.
    for (const zdxKeyAssignment& record : assignments.Records())
        changed = Apply(root, record) || changed;
    if (!changed)
        return {};
    const std::string text = CommandsXmlDocumentText(document.get());
    zdxKeySaveResult result;
    // An empty text is reported as a failure before the replacement, so it never overwrites the
    // user's file.
    if (text.empty())
        result = {zdxKeySave::kFailed, "the commands could not be put together"};
    else if (zdPlatform::ReplaceFileContents(Native(path), text, &result.error))
        result.outcome = zdxKeySave::kWritten;
    else
        result.outcome = zdxKeySave::kFailed;
    return result;
}
