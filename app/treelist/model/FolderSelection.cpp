#include "treelist/model/FolderSelection.h"

#include <cstdlib>

namespace {

bool StandsOut(const orvThemes::Color& fill, const orvThemes::Compare& compare)
{
    return BrightnessStep(fill, compare.folderMatchPair_.background) >= kFolderSelectionStep &&
           BrightnessStep(fill, compare.folderStripe_) >= kFolderSelectionStep;
}

} // namespace

int Brightness(const orvThemes::Color& colour)
{
    return (299 * colour.Red() + 587 * colour.Green() + 114 * colour.Blue()) / 1000;
}

int BrightnessStep(const orvThemes::Color& a, const orvThemes::Color& b)
{
    return std::abs(Brightness(a) - Brightness(b));
}

FolderSelectionColours FolderSelection(const orvThemes::Compare& compare)
{
    const orvThemes::ColorBgFg& navigation = compare.folderNavigationPair_;
    if (StandsOut(navigation.background, compare))
        return {navigation.background, navigation.foreground};
    // Towards the rows' text until the fill stands out; a theme whose text is as
    // dark or light as its rows gets the far end of the scale.
    const orvThemes::Color& background = compare.folderMatchPair_.background;
    const orvThemes::Color& text = compare.folderMatchPair_.foreground;
    orvThemes::Color fill;
    for (int weight = 96; weight <= 255; weight += 16) {
        fill = background.BlendTo(text, static_cast<std::uint8_t>(weight));
        if (StandsOut(fill, compare))
            break;
    }
    if (!StandsOut(fill, compare))
        fill = Brightness(background) < 128 ? orvThemes::Color(255, 255, 255)
                                            : orvThemes::Color(0, 0, 0);
    // The label takes whichever of the rows' colours reads better on the fill.
    const orvThemes::Color& label =
        BrightnessStep(text, fill) >= BrightnessStep(background, fill) ? text : background;
    return {fill, label};
}
