#include "textcompare/RelationalScroll.h"

#include <algorithm>

namespace {

// Amounts point the way of the step: against a step up only the normal case turns
// positive amounts round, the others give no scroll; with a step down none goes up.
int Directed(int amount, int step, bool normal)
{
    if (step < 0)
        return amount > 0 ? (normal ? -amount : 0) : amount;
    return std::max(amount, 0);
}

} // namespace

bool RelationalScrollAmounts(int slot, const stRelationalBlock& block, int t1, int t2,
                             int rowsPerPage, int step, int& a, int& b)
{
    const bool second = slot == 1 || slot == 3;
    const int top = t1 + 1;
    const int bottom = t1 + rowsPerPage + 1;
    // The scrolled pane's own side of the block.
    const int low = second ? block.b1 : block.a1;
    const int high = second ? block.b2 : block.a2;
    if (block.first && (high < top || low > bottom))
        return false;
    if (!block.changed) {
        a = b = step;
        return true;
    }
    const int h = rowsPerPage / 2;
    const int m1 = t1 + h + 1;
    const int m2 = t2 + h + 1;
    const int middle = second ? m2 : m1;
    bool normal = false;
    int amount = 0;
    if (high < middle) {
        amount = second ? t2 + block.a2 - t1 - block.b2 : t1 + block.b2 - t2 - block.a2;
    } else if (low >= middle) {
        amount = second ? (m2 - block.b1) - (m1 - block.a1) : (m1 - block.a1) - (m2 - block.b1);
    } else {
        normal = true;
        const int y1 = step <= 0 ? t1 + h - block.a2 : block.a1 - t1 - 2 - h;
        const int y2 = step <= 0 ? t2 + h - block.b2 : block.b1 - t2 - 2 - h;
        amount = std::max(second ? y1 : y2, 0);
    }
    a = second ? Directed(amount, step, normal) : 0;
    b = second ? 0 : Directed(amount, step, normal);
    return true;
}
