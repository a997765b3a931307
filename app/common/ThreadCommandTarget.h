// The executor of a command thread's commands, set by the thread's subclass.
#pragma once

namespace orv {

class ThreadCommandParams;

class ThreadCommandTarget
{
public:
    // Asks the running command to end early. Called from another thread while the
    // command runs, with the thread's critical section held: it only raises a flag
    // that the command polls, and never waits for the command.
    virtual void AbortCommand() = 0;
    virtual ~ThreadCommandTarget() = default;
    // Runs one command on the command thread.
    virtual void ExecuteCommand(ThreadCommandParams* command) = 0;
};

} // namespace orv
