// Cuts one row of a hexadecimal view into runs of text of one colour each:
// the offset and its gap, the hexadecimal runs, the gap that pads the
// hexadecimal column to 48 characters, and the character runs, each byte
// coloured by how it compares with the other side. The colours are roles the
// window maps to the current theme's colours (the drawing is the view's).
#pragma once

#include <vector>
#include <wx/string.h>

enum class BinaryColour
{
    kBlack,
    kWhite,
    kMatchText,
    kMatchBack,
    kDifferenceText,
    kDifferenceBack,
    kNavigationText,
    kNavigationBack,
    kLineNumberBack,
    kActiveLineBack
};

// The state of one byte: 0 none, 1 different, 2 equal, 3 inside the current difference.
enum BinaryCharDiffState
{
    kNoDiffState = 0,
    kDifferent = 1,
    kEqual = 2,
    kInCurrentDifference = 3
};

struct PaintSection
{
    wxString m_strText;
    BinaryColour m_clrText = BinaryColour::kBlack;
    BinaryColour m_clrBack = BinaryColour::kWhite;
    int m_nKind = 0; // 0 offset or its gap, 1 hexadecimal, 2 characters, 3 column gap
};

struct TextLineInfo
{
    wxString m_strText;  // kind 0 the offset text; kind 1 this side's characters
    wxString m_strOther; // kind 1: the other side's characters
    wxString m_strHex;   // kind 1: three characters per byte
    wxString m_strMarks; // kind 1, smart mode: "=" or "!" per byte
    int m_nKind = 0;
    bool m_bSelected = false;
    int m_nHighlightStart = -1; // byte indexes of the current difference, inclusive
    int m_nHighlightEnd = -1;
    bool m_bLoadOnly = false;
};

class CBinaryModePainter
{
public:
    CBinaryModePainter(bool singleSide, int compareMode)
        : m_bSingleSide(singleSide), m_nCompareMode(compareMode)
    {
    }

    void AddText(const TextLineInfo& line);
    static void GetColorsForDiffType(int state, BinaryColour& text, BinaryColour& back);
    const std::vector<PaintSection>& Sections() const { return m_sections; }

    // The byte indexes of the row that lie in the current difference first..last
    // (byte offsets, -1 none) for a row of count bytes from byte rowStart; both -1
    // when none.
    static void HighlightBounds(long long first, long long last, long long rowStart, int count,
                                int& start, int& end);

private:
    void SequenceTextIntoPaintSections(const TextLineInfo& line);
    void SingleSideSections(const TextLineInfo& line);
    int StateOf(const TextLineInfo& line, int i) const;
    PaintSection Run(int state, int kind, bool selected) const;

    std::vector<PaintSection> m_sections;
    bool m_bSingleSide;
    int m_nCompareMode;
};
