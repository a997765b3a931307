// Work that a subsystem hands to the general task thread as the thread's parameter
// block (the line-table clean-up, type code 4): the thread runs it without knowing
// what it does.
#pragma once

class zdxTaskHost;

class zdxThreadTask
{
public:
    virtual ~zdxThreadTask() = default;

    // Runs on the task thread; the task deletes itself when it is done.
    virtual void Run(zdxTaskHost& host) = 0;
};
