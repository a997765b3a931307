// The speed of a transfer, or of a batch of them: bytes a second over the last few
// seconds, so a stall shows soon and a burst does not dominate. Fed the rising count
// of bytes moved; cheap enough for every progress call, and it never waits.
#pragma once

#include <chrono>
#include <deque>

namespace orv {

class TransferRate
{
public:
    using Clock = std::chrono::steady_clock;

    static constexpr Clock::duration window = std::chrono::seconds(3);
    // Finer samples would only cost memory: the window keeps about thirty.
    static constexpr Clock::duration sampleSpacing = std::chrono::milliseconds(100);

    // A new count starting from 0 bytes at now.
    void Restart(Clock::time_point now);
    // bytes: all moved since Restart; a smaller count than before is ignored.
    void Add(double bytes, Clock::time_point now);
    // 0 until time has passed since the oldest sample.
    double BytesPerSecond() const;

private:
    struct Sample
    {
        Clock::time_point at;
        double bytes;
    };
    std::deque<Sample> samples_;
    Sample latest_{};
};

} // namespace orv
