/*
 * Measures speed between the oldest kept sample and the latest count. Time comes only from the
 * callers, so a stall lowers the rate only while Add is still called.
 */
#include "Net/protocols/TransferRate.h"

namespace orv {

void TransferRate::Restart(Clock::time_point now)
{
    samples_.clear();
    latest_ = {now, 0};
    samples_.push_back(latest_);
}

void TransferRate::Add(double bytes, Clock::time_point now)
{
    if (samples_.empty())
        Restart(now);
    if (bytes < latest_.bytes || now < latest_.at)
        return;
    latest_ = {now, bytes};
    // Samples are spaced out, but latest_ moves with each accepted call.
    if (now - samples_.back().at >= sampleSpacing)
        samples_.push_back(latest_);
    // One sample at or before the window's start stays, as the measure's anchor.
    while (samples_.size() > 1 && now - samples_[1].at >= window)
        samples_.pop_front();
}

double TransferRate::BytesPerSecond() const
{
    if (samples_.empty())
        return 0;
    const Sample& anchor = samples_.front();
    const double seconds = std::chrono::duration<double>(latest_.at - anchor.at).count();
    // From 2000 bytes at 1 s to 8000 at 4 s gives 2000 bytes a second.
    return seconds > 0 ? (latest_.bytes - anchor.bytes) / seconds : 0;
}

} // namespace orv
