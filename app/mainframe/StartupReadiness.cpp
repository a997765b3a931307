/*
 * Hands both calls to WaitingPipe under one variable name, so the query and the report concern the
 * same descriptor.
 */
#include "mainframe/StartupReadiness.h"

#include "platform/WaitingPipe.h"

namespace {

constexpr char kVariable[] = "ZANDOLIN_READY_FD";

} // namespace

namespace StartupReadiness {

bool Requested()
{
    return WaitingPipe::Requested(kVariable);
}

void Report()
{
    WaitingPipe::Report(kVariable, "ready\n");
}

} // namespace StartupReadiness
