/*
 * Runs one folder listing on a detached thread. Start gives the record to the thread, Entry passes
 * it to ListDirToSMFTPThread, and that function lists the folder, queues the answer under the
 * record's token and frees the record on return.
 */
#include "Net/wx/model/zdxLoadFTPDirThread.h"

#include <wx/intl.h>

int ListDirToSMFTPThread(void* params)
{
    std::unique_ptr<stFTPLoadDir> load(static_cast<stFTPLoadDir*>(params));
    if (!load)
        return 0;
    stFTPDirListed answer;
    answer.token = load->token;
    if (load->files)
        answer.listed = orv::ListRemoteTreeChildren(*load->files, load->accountId, load->itemPath,
                                                    answer.children, answer.error, load->stop);
    else
        answer.error = _("Remote files cannot be reached: the remote-files manager did not start.");
    if (load->reply) {
        auto* event = new wxThreadEvent(wxEVT_THREAD, zdxFTP_DIR_LISTED);
        event->SetPayload(answer);
        load->reply->QueueEvent(event);
    }
    return 0;
}

zdxLoadFTPDirThread::zdxLoadFTPDirThread(stFTPLoadDir* params)
    : wxThread(wxTHREAD_DETACHED), m_pParams(params)
{
}

bool zdxLoadFTPDirThread::Start(std::unique_ptr<stFTPLoadDir> params)
{
    auto* thread = new zdxLoadFTPDirThread(params.get());
    if (thread->Run() != wxTHREAD_NO_ERROR) {
        // A detached thread that never ran is deleted by its creator.
        delete thread;
        return false;
    }
    // Given up only after Run succeeded: the running thread owns the record by now and may already
    // have deleted it, so nothing may read it here. On the failure path params still deletes it.
    params.release();
    return true;
}

wxThread::ExitCode zdxLoadFTPDirThread::Entry()
{
    stFTPLoadDir* params = m_pParams;
    m_pParams = nullptr;
    return reinterpret_cast<ExitCode>(static_cast<wxIntPtr>(ListDirToSMFTPThread(params)));
}
