/*
 * Computes pane sizes from the client area with integer percentages and keeps no state between
 * calls. The three maximise functions work alike: Shares picks a percentage per pane, fixed pixels
 * for links, sashes or headers come off the client length, and Apply turns the rest into pixels. A
 * pane number outside the layout ends each of them early with empty sizes.
 */
#include "comparewindow/model/PaneSizing.h"

namespace {

const int kMaximumPercent = 90;

int Percent(int length, int percent)
{
    // The product is formed in 64 bits so that a large length cannot overflow; 333 at 70 percent
    // gives 233.
    return static_cast<int>(static_cast<long long>(length) * percent / 100);
}

int Clamp(int value, int low, int high)
{
    if (value < low)
        return low;
    if (value > high)
        return high;
    return value;
}

// The share of each pane in percent; empty when the layout has no such pane.
std::vector<int> Shares(int pane, bool restore, int panes)
{
    // This check also keeps the index pane - 1 valid, here and in TextMaximizeSizes.
    if (pane < 1 || pane > panes)
        return {};
    // Two panes get 50 and 50, or 70 and 30; three get 30 each, or 70 for the chosen one and 15
    // for each other.
    const int even = panes == 2 ? 50 : 30;
    const int other = panes == 2 ? 30 : 15;
    std::vector<int> shares(panes, restore ? even : other);
    if (!restore)
        shares[pane - 1] = 70;
    return shares;
}

std::vector<int> Apply(const std::vector<int>& shares, int length)
{
    std::vector<int> sizes;
    for (int share : shares)
        sizes.push_back(Percent(length, share));
    return sizes;
}

} // namespace

int stPaneLimits::ClampWidth(int width) const
{
    return Clamp(width, minWidth, maxWidth);
}

int stPaneLimits::ClampHeight(int height) const
{
    return Clamp(height, minHeight, maxHeight);
}

int MinimumPanePercent(int mode)
{
    return mode == 4 ? 5 : 1;
}

stPaneLimits PaneLimits(int clientWidth, int clientHeight, int minimumPercent)
{
    stPaneLimits limits;
    // A client area of 1000 by 800 with a minimum of 5 gives widths from 50 to 900 and heights
    // from 40 to 720.
    limits.minWidth = Percent(clientWidth, minimumPercent);
    limits.minHeight = Percent(clientHeight, minimumPercent);
    limits.maxWidth = Percent(clientWidth, kMaximumPercent);
    limits.maxHeight = Percent(clientHeight, kMaximumPercent);
    return limits;
}

stDragResult DragPanes(int a, int b, int delta, const stPaneLimits& limits, bool sideBySide)
{
    // Each side is limited on its own, so a + b is kept only while neither meets a limit. With
    // widths 100 and 200 and limits 10 to 900, a delta of 150 gives 250 and 50, but 195 gives 295
    // and 10.
    if (sideBySide)
        return {limits.ClampWidth(a + delta), limits.ClampWidth(b - delta)};
    return {limits.ClampHeight(a + delta), limits.ClampHeight(b - delta)};
}

stMaximizeSizes TextMaximizeSizes(int pane, bool restore, bool threeWay, bool sideBySide,
                                  bool relationalLines, int clientWidth, int clientHeight,
                                  int headerHeight)
{
    const int panes = threeWay ? 3 : 2;
    const std::vector<int> shares = Shares(pane, restore, panes);
    if (shares.empty())
        return {};
    const int links = (relationalLines ? 34 : 20) * (threeWay ? 2 : 1);
    const int headers = headerHeight * (threeWay ? 2 : 1);
    stMaximizeSizes sizes;
    // Stacked panes share the height and headers stays empty. For two panes, a height of 860,
    // plain links and a header of 40, 800 pixels remain; maximising pane 1 gives 560 and 240.
    if (!sideBySide) {
        sizes.panes = Apply(shares, clientHeight - links - headers);
        return sizes;
    }
    sizes.panes = Apply(shares, clientWidth - links);
    sizes.headers = Apply(shares, clientWidth - headers);
    // Only the text modes narrow the maximised pane's header by 10 pixels below its share.
    if (!restore)
        sizes.headers[pane - 1] -= 10;
    return sizes;
}

stMaximizeSizes BinaryMaximizeSizes(int pane, bool restore, bool sideBySide, int clientWidth,
                                    int clientHeight, int headerHeight)
{
    const std::vector<int> shares = Shares(pane, restore, 2);
    if (shares.empty())
        return {};
    stMaximizeSizes sizes;
    if (!sideBySide) {
        sizes.panes = Apply(shares, clientHeight - 20 - headerHeight);
        return sizes;
    }
    sizes.panes = Apply(shares, clientWidth - 20);
    sizes.headers = Apply(shares, clientWidth - headerHeight);
    return sizes;
}

stMaximizeSizes FolderMaximizeSizes(int pane, bool restore, bool threeWay, int clientWidth,
                                    int addressBarHeight)
{
    const int panes = threeWay ? 3 : 2;
    const std::vector<int> shares = Shares(pane, restore, panes);
    if (shares.empty())
        return {};
    stMaximizeSizes sizes;
    // In 3-way, a width of 1008 leaves 1000, so maximising pane 2 gives 150, 700 and 150.
    sizes.panes = Apply(shares, clientWidth - (threeWay ? 8 : 4));
    sizes.headers = Apply(shares, clientWidth - addressBarHeight * (threeWay ? 2 : 1));
    return sizes;
}
