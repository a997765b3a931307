/*
 * Gives painting code its compare colours: the theme's own section, or one black-on-white set that
 * is built once and shared by all callers.
 */
#include "ORVThemes/CompareColors.h"

#include "ORVThemes/Theme.h"

namespace orvThemes {
namespace {

// Black ink on white paper; entries not set here stay black.
Compare MakeBlackOnWhite()
{
    const Color white(0xFF, 0xFF, 0xFF);
    const Color black(0, 0, 0);
    const Color grey(0xC0, 0xC0, 0xC0);
    // ColorBgFg takes the background first, so (white, black) is black text on white.
    const ColorBgFg inkOnPaper(white, black);
    const ColorBgFg inkOnGrey(grey, black);
    Compare set;
    set.textActiveLine_ = white;
    set.textDifferenceIndicator_ = white;
    set.textDifferencePair_ = inkOnGrey;
    set.textLineNumber_ = white;
    set.textMatchPair_ = inkOnPaper;
    set.textNavigation12Pair_ = inkOnPaper;
    set.textNavigation23Pair_ = inkOnPaper;
    set.textMergedBlock_ = white;
    set.binaryDifferencePair_ = inkOnGrey;
    set.binaryLineNumber_ = white;
    set.binaryMatchPair_ = inkOnPaper;
    set.binaryNavigationPair_ = inkOnPaper;
    set.folderMarked_ = white;
    set.folderMatchPair_ = inkOnPaper;
    set.folderNavigationPair_ = inkOnPaper;
    set.folderSplitter_ = grey;
    set.folderStripe_ = white;
    return set;
}

} // namespace

const Compare* GetCompare(const Theme* theme)
{
    // Built on the first call, even one that goes on to return the theme's section, and kept until
    // the program ends, so a pointer to it stays good between calls.
    static const Compare blackOnWhite = MakeBlackOnWhite();
    if (Compare::BW || !theme)
        return &blackOnWhite;
    return &theme->GetCompare();
}

} // namespace orvThemes
