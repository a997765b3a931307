/*
 * Builds the line column by column: the right part is asked first, then the centre, then the left,
 * and a blank fills what none of them covers. Each part keeps its own read position, which moves
 * only when one of its characters is written.
 */
#include "reports/HeaderFooterLine.h"

namespace {

// One part of the line: where it starts (none when start <= 0) and what it still
// has to hand out.
struct LinePart
{
    LinePart(const wxString& text, int start) : text(text), start(start) {}

    bool Covers(int column) const
    {
        return start > 0 && column >= start && column < start + static_cast<int>(text.length());
    }

    wxUniChar Next() { return text[next++]; }

    // Held by reference, so the record must outlive the part.
    const wxString& text;
    int start;
    size_t next = 0;
};

} // namespace

wxString GetAlignedString(int width, const stHeaderFooter* parts)
{
    if (!parts || width <= 0)
        return wxString();
    const int centreLength = static_cast<int>(parts->centre.length());
    const int rightLength = static_cast<int>(parts->right.length());
    LinePart left(parts->left, 0);
    LinePart centre(parts->centre, centreLength > 0 ? (width - centreLength) / 2 : 0);
    LinePart right(parts->right, rightLength > 0 ? width - rightLength : 0);
    wxString line;
    line.reserve(static_cast<size_t>(width));
    // Width 10 with left "abcdefgh", centre "12" and right "XYZ" gives "abcd12eXYZ": the left text
    // pauses under the centre and resumes with e.
    for (int column = 0; column < width; ++column) {
        if (right.Covers(column))
            line += right.Next();
        else if (centre.Covers(column))
            line += centre.Next();
        else if (column < static_cast<int>(left.text.length()))
            line += left.Next();
        else
            line += ' ';
    }
    return line;
}
