// Word, RTF and PDF documents in the text panes. Before a comparison the documents the
// panes name are converted on the general task thread into text files of the session's
// own folder; each pane then reads its text while its box keeps the document's name.
// The document itself is never written (saving such a pane is refused). A document
// that cannot be converted is named with the reason, and nothing is compared.
#include "comparewindow/zdMDIChildFrame.h"

#include "common/orvCommandEvent.h"
#include "comparewindow/model/NonTextConversions.h"
#include "files/TypedPath.h"
#include "services/PromptService.h"
#include "services/zdxThread.h"
#include "textcompare/CTextModes.h"

#include <wx/intl.h>

#include <cwchar>
#include <memory>

bool zdMDIChildFrame::StartNonTextConversions()
{
    if (m_converting)
        return true;
    const int panes = GetCompareMode() == 4 ? 3 : 2;
    stTextPaneSession sides[3];
    for (int pane = 1; pane <= panes; ++pane)
        sides[pane - 1] = PaneSession(pane);
    auto request = std::make_unique<stNonTextRequest>();
    request->jobs = NonTextJobs(sides, panes, NonTextParsingOff());
    if (request->jobs.empty())
        return false;
    request->folder = m_scratch.Folder();
    if (request->folder.empty()) {
        ::ErrorMsg(_("No temporary file could be made for the document's text."));
        return true;
    }
    if (!request->folder.EndsWith("/"))
        request->folder += "/";
    ClearStop();
    EnableGoButton(false);
    auto* thread = new zdxThread(*this, request.get(), ZDX_TASK_CONVERT_NON_TEXT);
    thread->SetMDIChildIndex(this);
    if (thread->Create() != wxTHREAD_NO_ERROR) {
        delete thread;
        ::ErrorMsg(_("The documents could not be converted: no thread could be started."));
        EnableGoButton(EnableGoState());
        return true;
    }
    m_converting = true;
    stNonTextRequest* handedOver = request.release();
    if (thread->Run() != wxTHREAD_NO_ERROR) {
        delete thread;
        delete handedOver;
        m_converting = false;
        ::ErrorMsg(_("The documents could not be converted: no thread could be started."));
        EnableGoButton(EnableGoState());
    }
    return true;
}

void zdMDIChildFrame::OnNonTextConverted(orvCommandEvent& event)
{
    std::unique_ptr<stNonTextRequest> request = orv::TakeClientObject<stNonTextRequest>(event);
    m_converting = false;
    if (!request || IsClosing() || !m_modes)
        return;
    for (const stNonTextJob& job : request->jobs) {
        if (!job.result.ok) {
            ::ErrorMsg(NonTextFailureText(job));
            EnableGoButton(EnableGoState());
            return;
        }
    }
    for (const stNonTextJob& job : request->jobs) {
        wchar_t buffer[kTypedPathCapacity] = {};
        std::wcsncpy(buffer, job.result.textPath.Left(kTypedPathCapacity - 1).wc_str(),
                     kTypedPathCapacity - 1);
        // Read as a copy: the pane's records and its box stay the document's.
        if (m_modes->LoadFileText(static_cast<unsigned char>(job.pane), nullptr, buffer, 1, 0, 0, 0,
                                  0, 1, 0) != 1)
            return;
        stTextPaneSession& ps = PaneSession(job.pane);
        ps.nonText = job.kind;
        ps.nonTextName = job.document;
        ps.lastOpened = job.document;
        SetCodeBtnIcon(job.pane, ps.encoding);
    }
    UpdateTabCaption(false);
    // The comparison the conversion held up goes on, as it does for plain files, also
    // when a refresh left a pane without its file.
    CompareTextPanes();
}
