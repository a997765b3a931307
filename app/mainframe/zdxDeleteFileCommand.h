// Edit > Delete File on the active session: the file of the active pane of a text or
// binary session is closed and deleted after a question (PaneFileDeletion); in a folder
// session the selected rows are deleted, each item as the delete prompt confirms it. A
// focused path box keeps the command to itself: nothing is deleted then.
#pragma once

#include "mainframe/zdxCommandUpdateRules.h"

#include <optional>

class ZandolinXFrame;
class zdxSessionPage;

constexpr int kDeleteFileCommandId = 30200;

void RunDeleteFileCommand(zdxSessionPage* page, ZandolinXFrame& frame);
// The secure-delete tool's encryption (1) or secure storage (2) of the active pane's
// file in a text or binary session: after the notice that the file must be closed
// (unless promptWord, kept for the run, silences it), the file is closed and handed to
// the tool. False when the session has no such file.
bool RunSecureStore(zdxSessionPage* page, int operation, unsigned& promptWord);
std::optional<zdxCommandState> GetDeleteFileCommandState(zdxSessionPage* page, bool closing);
