/*
 * Runs the loop that a batch of transfers plugs its own steps into. Each turn checks for a stop,
 * fills the window with new jobs, lets the open ones send, forgets those that ended and pumps the
 * wire, which hands replies to the subclass. A job leaves the window once it has called Finish,
 * and the outcomes keep the order of the jobs.
 */
#include "Net/protocols/SftpBatch.h"

#include <algorithm>

namespace orv {
namespace {

// Files open on the server at once.
constexpr std::size_t kOpenFiles = 64;
constexpr int kWaitMs = 20;

} // namespace

// Both callbacks are held by reference, so they must outlive the batch.
SftpBatch::SftpBatch(SftpWire& wire, std::size_t jobs, const SftpPipeline::Stop& stop,
                     const SftpPipeline::Progress& progress, std::string stopped)
    : wire_(wire), outcomes_(jobs), stop_(stop), progress_(progress), stopped_(std::move(stopped)),
      open_(jobs, false)
{
}

std::vector<SftpOutcome> SftpBatch::Run()
{
    const std::size_t jobs = outcomes_.size();
    while (!wire_.Failed()) {
        if (!stopping_ && stop_ && stop_()) {
            stopping_ = true;
            for (std::size_t index : active_)
                if (open_[index])
                    Stop(index);
        }
        while (!stopping_ && begun_ < jobs && active_.size() < kOpenFiles) {
            // Marked open before Begin, because Begin may already finish the job.
            open_[begun_] = true;
            active_.push_back(begun_);
            Begin(begun_++);
        }
        for (std::size_t index : active_)
            if (open_[index])
                SendMore(index);
        active_.erase(std::remove_if(active_.begin(), active_.end(),
                                     [this](std::size_t index) { return !open_[index]; }),
                      active_.end());
        if (active_.empty()) {
            if (stopping_ || begun_ == jobs)
                break;
            // Jobs that ended without waiting for an answer leave nothing to pump for, so the next
            // ones begin at once.
            continue;
        }
        wire_.Pump(*this, kWaitMs);
    }
    if (wire_.Failed())
        for (std::size_t index : active_)
            if (open_[index]) {
                // A download already in place waits only for its close: it stays done.
                if (!outcomes_[index].done)
                    Fail(index, wire_.Failure());
                Drop(index);
                Finish(index);
            }
    // Jobs that were never begun get a reason too.
    for (std::size_t index = begun_; index < jobs; ++index)
        outcomes_[index].failure = wire_.Failed() ? wire_.Failure() : stopped_;
    // The outcomes are moved out, so a batch runs once.
    return std::move(outcomes_);
}

void SftpBatch::Fail(std::size_t index, const std::string& why)
{
    outcomes_[index].done = false;
    // The first reason stays; later failures are mostly its consequences.
    if (outcomes_[index].failure.empty())
        outcomes_[index].failure = why;
}

void SftpBatch::Moved(std::size_t index, std::uint64_t bytes)
{
    outcomes_[index].bytes += bytes;
    moved_ += bytes;
    if (progress_)
        progress_(moved_);
}

} // namespace orv
