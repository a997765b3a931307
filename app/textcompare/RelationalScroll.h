// Relational lines mode: the panes of a pair are not padded and scroll apart; while one
// scrolls, the other follows so that the difference block in view stays level. This is
// the arithmetic of the two scroll amounts for the block found in the upper half of
// the scrolled pane's page.
#pragma once

// A block's first and last display rows (1-based) on the first (A) and second (B)
// side of the pair.
struct stRelationalBlock
{
    int a1 = 0;
    int a2 = 0;
    int b1 = 0;
    int b2 = 0;
    bool first = false;   // the pair's first block
    bool changed = false; // the block has a kind letter (not an ignored block)
};

// The scroll amounts of the pair's first (a) and second (b) pane when the pane of slot
// (0 to 3: odd slots are second sides) scrolls by step; top rows t1 and t2 (0-based),
// rows per page. False, with nothing set, for the first block lying outside the page.
bool RelationalScrollAmounts(int slot, const stRelationalBlock& block, int t1, int t2,
                             int rowsPerPage, int step, int& a, int& b);
