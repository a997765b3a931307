// What printing publishes while it draws a page: that a page is being printed, the
// page's row quota and its number. The text rows read it to paint in their printing
// style. It is set only around the drawing of one page and cleared after it, so the
// screen's views never paint with it, even while a preview stays open.
// User-interface thread only.
#pragma once

struct stPrintingState
{
    bool printing = false;
    int linesPerPage = 0;
    int page = 0;
};

const stPrintingState& PrintingState();

// Publishes a page's state for its lifetime; the state before it comes back after.
class PrintingPageScope
{
public:
    PrintingPageScope(int linesPerPage, int page);
    ~PrintingPageScope();
    PrintingPageScope(const PrintingPageScope&) = delete;
    PrintingPageScope& operator=(const PrintingPageScope&) = delete;

private:
    stPrintingState m_before;
};
