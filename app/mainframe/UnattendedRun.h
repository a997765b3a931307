// An unattended run ("o" or "op" on the command line): the comparison of the command
// line's files without any window, before the toolkit's windows start (so it needs no
// display), and its report written to the output file, or appended to it. Text modes
// compare through the text controller on a headless session, folder modes through the
// folder engine on one; binary sessions write no report.
//
// Exit status: 0 when the report was written whole, whatever the differences; 2 with
// the reason on err when it was not written or the comparison did not take place. A
// run that exits 2 writes nothing: a file already at the report path stays as it was,
// and so does every compared file, which the report path may not name.
#pragma once

#include <cstdio>

class zdxCmdLineProcessor;

int RunUnattended(zdxCmdLineProcessor& processor, std::FILE* err);
