// Which of a transfer's progress calls are worth an event: the first with a known
// total, then one per thousandth of the total, so a transfer posts about a
// thousand events at most and the windows keep up without the transfer waiting.
#pragma once

namespace orv {

class ProgressThrottle
{
public:
    // Each transfer starts afresh.
    void Reset() { posted_ = false, lastAmount_ = 0; }
    // True when this call posts; it then becomes the last posted amount.
    bool ShouldPost(double amount, double total);

private:
    bool posted_ = false;
    double lastAmount_ = 0;
};

} // namespace orv
