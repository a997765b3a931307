/*
 * Keeps a single state for the program, which readers get by const reference and page scopes
 * replace and put back.
 */
#include "services/PrintingState.h"

namespace {

stPrintingState& State()
{
    static stPrintingState state;
    return state;
}

} // namespace

const stPrintingState& PrintingState()
{
    return State();
}

// m_before is initialised ahead of the body, so it holds the outer state and scopes can nest.
PrintingPageScope::PrintingPageScope(int linesPerPage, int page) : m_before(State())
{
    State() = stPrintingState{true, linesPerPage, page};
}

PrintingPageScope::~PrintingPageScope()
{
    State() = m_before;
}
