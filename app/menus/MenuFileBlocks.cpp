/*
 * Turns the text of a menu file into blocks of lines by plain text matching, without an XML
 * parser. Text goes from ReadMenuFileText to MenuFileLines, which separates neighbouring tags,
 * then to CutMenuBlocks, which counts opening and closing menu tags to find where a top-level unit
 * ends. MenuBlockKey reduces a block to a text that can be compared. The functions share no state,
 * but the counting relies on the split having been done first.
 */
#include "menus/MenuFileBlocks.h"

#include "Config/NativePath.h"

#include <wx/tokenzr.h>

#include <fstream>
#include <iterator>

namespace {

// A line holding several tags (a file an earlier run wrote on one line) gives one
// line per tag; the blanks between the tags go.
void AddTagLines(const wxString& piece, std::vector<wxString>& lines)
{
    size_t start = 0;
    for (size_t at = piece.find(wxS('>')); at != wxString::npos;
         at = piece.find(wxS('>'), at + 1)) {
        const size_t next = piece.find_first_not_of(wxS(" \t\r"), at + 1);
        // A ">" is a cut only when another tag follows: "<A> <B>" gives "<A>" and "<B>", while
        // "<A>text</A>" stays whole.
        if (next == wxString::npos || piece[next] != wxS('<'))
            continue;
        lines.push_back(piece.substr(start, at + 1 - start));
        start = next;
    }
    lines.push_back(piece.substr(start));
}

} // namespace

std::vector<wxString> MenuFileLines(const wxString& text)
{
    std::vector<wxString> lines;
    wxStringTokenizer pieces(text, wxS("\n"), wxTOKEN_STRTOK);
    while (pieces.HasMoreTokens())
        AddTagLines(pieces.GetNextToken(), lines);
    return lines;
}

bool ReadMenuFileText(const wxString& path, wxString& text)
{
    std::ifstream file(Native(path), std::ios::binary);
    if (!file)
        return false;
    const std::string bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    if (file.bad())
        return false;
    text = wxString::FromUTF8(bytes.data(), bytes.size());
    return true;
}

std::vector<zdxMenuBlock> CutMenuBlocks(const std::vector<wxString>& lines)
{
    std::vector<zdxMenuBlock> blocks;
    zdxMenuBlock block;
    int opened = 0;
    int closed = 0;
    for (const wxString& line : lines) {
        if (line.Contains(wxS("<Menu "))) {
            block.push_back(line);
            ++opened;
            // Trim changes its string in place, so a copy is tested and the block keeps the line
            // as read. Without the trim, a trailing carriage return would hide the "/>".
            wxString end = line;
            if (end.Trim(true).EndsWith(wxS("/>")))
                ++closed;
        } else if (line.Contains(wxS("</Menu>"))) {
            block.push_back(line);
            ++closed;
        } else if (line.Contains(wxS("CommandItem")) || line.Contains(wxS("Separator"))) {
            block.push_back(line);
        } else {
            continue;
        }
        // With one submenu the counts run 1/0, 2/0, 2/1, 2/2, so the block ends at the outer
        // closing tag. An item outside every menu meets 0/0 and becomes a block at once.
        if (opened == closed && !block.empty()) {
            blocks.push_back(std::move(block));
            // A moved-from vector has no guaranteed content; clearing it makes the next block
            // start empty.
            block.clear();
            opened = closed = 0;
        }
    }
    return blocks;
}

wxString MenuBlockKey(const zdxMenuBlock& block)
{
    // The key is the whole first line, attributes included, not just the label.
    wxString key = block.empty() ? wxString() : block.front();
    key.Replace(wxS("&amp;"), wxString());
    key.Replace(wxS("&#38;"), wxString());
    return key.Trim(true).Trim(false);
}
