// The state of one print or preview: the page being drawn and the page range last
// reported to the toolkit, whose last page is the page count.
#pragma once

struct zdxPrintInfo
{
    int currentPage = 0; // from 1
    int firstPage = 0;
    int lastPage = 0;
    int selectionFrom = 0;
    int selectionTo = 0;
};
