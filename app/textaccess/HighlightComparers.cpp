#include "textaccess/HighlightComparers.h"

#include "lcs/CCompareDadiText.h"
#include "lcs/CCompareDadiTextNew.h"

HighlightComparers::~HighlightComparers()
{
    Drop();
}

void HighlightComparers::Prepare(zdxLcsHost* fillHost)
{
    if (fillHost != host) {
        Drop();
        host = fillHost;
    }
    if (text && !text->HoldsReserve()) {
        delete text;
        text = nullptr;
    }
    if (textNew && !textNew->HoldsReserve()) {
        delete textNew;
        textNew = nullptr;
    }
}

void HighlightComparers::Drop()
{
    delete text;
    delete textNew;
    text = nullptr;
    textNew = nullptr;
}
