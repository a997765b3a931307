/*
 * Copies, assigns and swaps queued commands member by member; assignment is built from the other
 * two.
 */
#include "common/ThreadCommandParams.h"

#include <utility>

namespace orv {

ThreadCommandParams::ThreadCommandParams(const ThreadCommandParams& other)
    : m_sText1(other.m_sText1), m_sText2(other.m_sText2), m_sOperationId(other.m_sOperationId),
      m_pCommand(other.m_pCommand), m_input(other.m_input), m_output(other.m_output),
      m_bFlag(other.m_bFlag)
{
}

ThreadCommandParams& ThreadCommandParams::operator=(const ThreadCommandParams& other)
{
    // Copying first means that an exception while copying the texts leaves this object unchanged,
    // and self-assignment works.
    ThreadCommandParams copy(other);
    Swap(copy);
    return *this;
}

void ThreadCommandParams::Swap(ThreadCommandParams& other)
{
    m_sText1.swap(other.m_sText1);
    m_sText2.swap(other.m_sText2);
    m_sOperationId.swap(other.m_sOperationId);
    std::swap(m_pCommand, other.m_pCommand);
    // The holders' only field is this pointer, so the pointed-to data stays put.
    std::swap(m_input.m_pData, other.m_input.m_pData);
    std::swap(m_output.m_pData, other.m_output.m_pData);
    std::swap(m_bFlag, other.m_bFlag);
}

} // namespace orv
