// Kinds of command that a command thread executes. Each kind object takes the next
// value of a process-wide counter when it is built; kinds are compared by that value.
// The library defines two kinds, built in this order when the program loads:
// ThreadExitCmd ends a command thread's loop, ThreadIdleCmd stands for no command.
#pragma once

#include <atomic>

namespace orv {

class ThreadCommand
{
public:
    ThreadCommand() : m_nValue(counter_++) {}
    ThreadCommand(const ThreadCommand&) = delete;
    ThreadCommand& operator=(const ThreadCommand&) = delete;

    int GetValue() const { return m_nValue; }
    bool operator==(const ThreadCommand& other) const { return m_nValue == other.m_nValue; }
    bool operator!=(const ThreadCommand& other) const { return m_nValue != other.m_nValue; }

private:
    // Constant-initialised, so kinds built by other units while the program loads
    // still count from 0.
    static std::atomic<int> counter_;
    const int m_nValue;
};

extern const ThreadCommand ThreadExitCmd;
extern const ThreadCommand ThreadIdleCmd;

} // namespace orv
