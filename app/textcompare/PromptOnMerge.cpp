/*
 * Stores the answer's state word: 5 stays 5, 2 becomes 4.
 */
#include "textcompare/PromptOnMerge.h"

#include "Config/zdConfig.h"

void UpdatePromptOnMerge(int state)
{
    zdConfig::Instance()->m_promptOnMerge = (state & 1) ? state : 4;
}
