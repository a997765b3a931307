// The delete question of a folder session's job: from the job's worker it goes to the
// main window as the blocking request 60000, which shows the delete prompt; the worker
// waits for the pressed button and the chosen side. A wait that ends unanswered (the
// session or the program closing) aborts the run: nothing is deleted unconfirmed.
#pragma once

#include "comparewindow/model/SyncFolderJob.h"

class ZandolinXFrame;

// The question for the session sessionId of compare mode mode; frame outlives the
// session's jobs.
SyncFolderJob::DeletePrompt FrameDeletePrompt(ZandolinXFrame& frame, int sessionId, int mode);
