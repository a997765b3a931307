// The body of one binary comparison on its worker thread: opens both sides'
// files into the session, tells the panes their names, asks before a large
// smart comparison and runs the driver. It never shows a message itself: a
// failure is left in the session for the summary.
//
// A side whose path names no file any more (or cannot be opened) fails the
// run with "Nothing to compare" instead of being compared as an empty file. A
// remote side is first downloaded into the session's private copy (the host's
// fetch, stop honoured) and that copy is compared; a failed download fails the
// run with the reason.
#pragma once

class CBinaryCompareDriver;
class zdxBinaryHost;

// 1 when the driver ran, 0 when the run ended before it.
int BinaryCompareThread(zdxBinaryHost* host, CBinaryCompareDriver* driver, bool loadOnly);
