// A rule's answer checked against a row of a (window state, command) table.
#pragma once

#include "mainframe/zdxCommandUpdateRules.h"

#include <gtest/gtest.h>

#include <optional>

// enabled -1: the command is left to the other rules; checked -1: no check mark.
inline void ExpectCommandState(const std::optional<zdxCommandState>& state, int enabled,
                               int checked, const char* what)
{
    ASSERT_EQ(state.has_value(), enabled >= 0) << what;
    if (!state)
        return;
    EXPECT_EQ(state->enabled, enabled == 1) << what;
    ASSERT_EQ(state->checked.has_value(), checked >= 0) << what;
    if (state->checked) {
        EXPECT_EQ(*state->checked, checked == 1) << what;
    }
}
