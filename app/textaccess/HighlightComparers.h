// The line comparers of the highlight fills, kept from one fill to the next: each one
// zeroes its out-of-memory reserve when made, and a fill follows every merge.
#pragma once

class CCompareDadiText;
class CCompareDadiTextNew;
class zdxLcsHost;

struct HighlightComparers
{
    HighlightComparers() = default;
    ~HighlightComparers();
    HighlightComparers(const HighlightComparers&) = delete;
    HighlightComparers& operator=(const HighlightComparers&) = delete;

    // Before a fill through host: comparers made for another host go, and so does one
    // that gave its reserve up, so that each fill starts with a reserve as a new one
    // would. The fill makes what it lacks.
    void Prepare(zdxLcsHost* host);

    zdxLcsHost* host = nullptr;
    CCompareDadiText* text = nullptr;
    CCompareDadiTextNew* textNew = nullptr;

private:
    void Drop();
};
