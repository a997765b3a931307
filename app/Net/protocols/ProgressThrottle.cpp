#include "Net/protocols/ProgressThrottle.h"

namespace orv {

bool ProgressThrottle::ShouldPost(double amount, double total)
{
    if (total <= 0)
        return false;
    if (posted_ && (amount == total || amount < lastAmount_ + total / 1000))
        return false;
    posted_ = true;
    lastAmount_ = amount;
    return true;
}

} // namespace orv
