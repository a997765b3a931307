/*
 * Merges the built-in menus with the user's own and writes the result to a second file. Both sides
 * are cut into blocks by the same functions, so their keys can be compared directly. Template
 * blocks come first, then the unmatched user blocks in their file order.
 */
#include "menus/MenuRestore.h"

#include "Config/NativePath.h"
#include "menus/MenuFileBlocks.h"
#include "menus/MenuTemplate.h"
#include "platform/AtomicFile.h"

#include <algorithm>

namespace {

bool MatchesAny(const zdxMenuBlock& block, const std::vector<zdxMenuBlock>& defaults)
{
    const wxString key = MenuBlockKey(block);
    return std::any_of(defaults.begin(), defaults.end(), [&key](const zdxMenuBlock& other) {
        // Letter case is ignored, but the rest of the first line must agree, so a menu with a
        // changed attribute counts as the user's own.
        return MenuBlockKey(other).IsSameAs(key, false);
    });
}

void Append(wxString& text, const zdxMenuBlock& lines)
{
    for (const wxString& line : lines)
        text += line + wxS('\n');
}

} // namespace

wxString MergeDefaultAndUserMenus(const wxString& userText)
{
    const std::vector<wxString> userLines = MenuFileLines(userText);
    if (userLines.empty())
        return wxString();
    const std::vector<wxString> templateLines = MenuTemplateLines();
    const std::vector<zdxMenuBlock> defaults = CutMenuBlocks(templateLines);
    wxString text = userLines.front() + wxS('\n');
    // These lines are indexed without a check, so the template must have at least three lines.
    Append(text, {templateLines[1], templateLines[2]});
    for (const zdxMenuBlock& block : defaults)
        Append(text, block);
    for (const zdxMenuBlock& block : CutMenuBlocks(userLines))
        if (!MatchesAny(block, defaults))
            Append(text, block);
    // Cutting into blocks drops the tags around the menus, so the closing ones are written here.
    Append(text, {wxS("</MenuBar>"), wxS("</ZDX_MENU_TOOL>")});
    return text;
}

bool ReadXMLNodeToString(const wxString& menuConfigPath)
{
    wxString userText;
    // A failed read is tried once more before giving up.
    if (!ReadMenuFileText(menuConfigPath, userText) && !ReadMenuFileText(menuConfigPath, userText))
        return false;
    const wxString merged = MergeDefaultAndUserMenus(userText);
    if (merged.empty())
        return false;
    return zdPlatform::ReplaceFileContents(Native(menuConfigPath + wxS("~Tmp0")),
                                           merged.utf8_string());
}
