#include "textview/model/LineEditGeometry.h"

#include <algorithm>
#include <cstdlib>

namespace textview {

namespace {

// The editor's text holds no line end of its own: a CR in it is a character of the
// line.
bool IsLineEnd(char32_t ch)
{
    return ch == U'\n';
}

} // namespace

char32_t VisibleForm(char32_t ch, bool showMarks)
{
    if (ch == U' ')
        return showMarks ? U'\u00B7' : U' ';
    if (ch == 0)
        return showMarks ? U'\u00A4' : U' ';
    // A CR inside the line: the toolkit would break the drawn text at it.
    if (ch == U'\r')
        return showMarks ? U'\u00B1' : U' ';
    return ch == U'\t' ? U' ' : ch;
}

std::u32string VisibleText(const std::u32string& text, bool showMarks)
{
    std::u32string visible(text.size(), U' ');
    std::transform(text.begin(), text.end(), visible.begin(),
                   [showMarks](char32_t ch) { return VisibleForm(ch, showMarks); });
    return visible;
}

bool NearestPosition(const std::u32string& text, int first, int x, const CharWidth& width,
                     LineEditHit& hit)
{
    if (text.empty())
        return false;
    const int length = static_cast<int>(text.size());
    int sum = 0;
    for (int i = std::clamp(first, 0, length); i < length; ++i) {
        const int right = sum + width(text[i]);
        if (IsLineEnd(text[i]) || right > x) {
            hit = {i, sum};
            return true;
        }
        sum = right;
    }
    hit = {length, sum};
    return true;
}

LineEditHit NearestPixel(const std::u32string& text, int first, int target, const CharWidth& width)
{
    const int length = static_cast<int>(text.size());
    if (first > length)
        first = 0;
    target = std::clamp(target, 0, length);
    int sum = 0;
    if (target < first) {
        for (int i = target; i < first; ++i)
            sum -= width(text[i]);
        return {target, sum};
    }
    int i = first;
    for (; i < target && !IsLineEnd(text[i]); ++i)
        sum += width(text[i]);
    return {i, sum};
}

int ScrolledFirstVisible(int length, int first, int caret, double average, int rightLimit)
{
    if (average <= 0 || length == 0)
        return first;
    const int step = static_cast<int>(average);
    const int pixel = static_cast<int>(caret * average) - static_cast<int>(first * average);
    if (pixel < rightLimit) {
        const int left = pixel - step;
        if (left >= 0)
            return first;
        return std::max(0, static_cast<int>(first - std::abs(left) / average));
    }
    const int past = pixel == rightLimit ? step : pixel - rightLimit;
    return static_cast<int>(first + past / average);
}

} // namespace textview
