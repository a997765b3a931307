/*
 * Keeps the installed prompt in one atomic pointer shared by all threads.
 */
#include "ArchivesModule/ArchivePasswordPrompt.h"

#include <atomic>

namespace {

std::atomic<ArchivePasswordPrompt*> g_prompt{nullptr};

} // namespace

ArchivePasswordPrompt* SetArchivePasswordPrompt(ArchivePasswordPrompt* prompt)
{
    return g_prompt.exchange(prompt);
}

int AskArchivePassword(int sessionId, bool repack, wxString& password)
{
    // Loaded once, so the null test and the call see the same prompt.
    ArchivePasswordPrompt* prompt = g_prompt.load();
    if (!prompt)
        return ZD_PASSWORD_CANCEL;
    return prompt->AskArchivePassword(sessionId, repack, password);
}
