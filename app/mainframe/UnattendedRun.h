// An unattended run ("o" or "op" on the command line): the comparison of the command
// line's files without any window, before the toolkit's windows start (so it needs no
// display), and its report written to the output file, or appended to it. Text modes
// compare through the text controller on a headless session; folder comparison is not
// there yet, and binary sessions write no report.
//
// Exit status: 0 when the report was written whole, whatever the differences; 2 with
// the reason on err when it was not written or the comparison did not take place (the
// report then still carries the summary's failure text when it could be written).
#pragma once

#include <cstdio>

class zdxCmdLineProcessor;

int RunUnattended(zdxCmdLineProcessor& processor, std::FILE* err);
