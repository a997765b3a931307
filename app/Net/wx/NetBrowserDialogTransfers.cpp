// Transfers between the browser's panes: one batch per command, each file of it shown
// by the progress gauge and the status bar as it begins, moves and ends.
#include "Net/wx/NetBrowserDialog.h"

#include "Net/events/NetEventData.h"
#include "Net/events/NetEventIds.h"
#include "Net/events/NetEvents.h"
#include "Net/events/NetUserData.h"
#include "Net/manager/NetManager.h"
#include "Net/workers/NetThreadFileBased.h"
#include "Net/wx/ListControlItems.h"
#include "Net/wx/NetListRows.h"
#include "Net/wx/model/BatchEndReport.h"
#include "Net/wx/model/ReplaceQuestion.h"
#include "Net/wx/model/TransferDisplay.h"
#include "common/UuidText.h"
#include "services/PromptService.h"

#include <wx/gauge.h>
#include <wx/listctrl.h>

using orv::FileItemList;
using orv::NetEventData;

void NetBrowserDialog::OnBitmapbuttonDownloadClick(wxCommandEvent& event)
{
    OnRemoteDownload(event);
    event.Skip();
}

void NetBrowserDialog::OnBitmapbuttonUploadClick(wxCommandEvent& event)
{
    OnRemoteUpload(event);
    event.Skip();
}

void NetBrowserDialog::OnRemoteDownload(wxCommandEvent&)
{
    FileItemList entries;
    orv::GetSelectedFileItems(*m_remoteList, entries);
    if (entries.empty())
        return;
    // A download replaces what the local folder holds of the same name: only when asked.
    const FileItemList existing = orv::EntriesAlreadyIn(entries, m_currentLocalFolder);
    if (!existing.empty() &&
        ZDxMessageBox(orv::ReplaceQuestionText(existing, m_currentLocalFolder).wc_str(),
                      zdxBoxStyle::kYesNo | zdxBoxStyle::kNoDefault | wxCENTRE,
                      orv::ReplaceQuestionCaption()) != zdxANSWER_YES)
        return;
    orv::NetThreadFileBased* worker = GetThread();
    if (!worker)
        return;
    CloseToAbort();
    worker->BatchDownloadStart(m_currentRemoteFolder, m_currentLocalFolder, entries, true,
                               m_handlerName, orv::GenerateUUID(), orv::NET_USER_DATA_DEFAULT);
}

void NetBrowserDialog::OnRemoteUpload(wxCommandEvent&)
{
    FileItemList entries;
    orv::GetSelectedFileItems(*m_localList, entries);
    if (entries.empty())
        return;
    orv::NetThreadFileBased* worker = GetThread();
    if (!worker)
        return;
    CloseToAbort();
    worker->BatchUploadStart(m_currentRemoteFolder, m_currentLocalFolder, entries, m_handlerName,
                             orv::GenerateUUID(), orv::NET_USER_DATA_DEFAULT);
}

void NetBrowserDialog::OnProgressResponse(orvCommandEvent& event)
{
    const std::unique_ptr<NetEventData> answer = orv::TakeClientObject<NetEventData>(event);
    if (!answer)
        return;
    const orv::TransferDisplay shown =
        orv::DisplayTransferEvent(event.GetId(), *answer, wxDateTime::Now());
    if (shown.gauge == orv::TransferDisplay::Gauge::kSet)
        m_gauge->SetValue(shown.value);
    else if (shown.gauge == orv::TransferDisplay::Gauge::kPulse)
        m_gauge->Pulse();
    if (shown.setText)
        SetStatus(shown.text);
}

void NetBrowserDialog::OnBatchDownloadResponse(orvCommandEvent& event)
{
    AbortToClose();
    const std::unique_ptr<NetEventData> answer = orv::TakeClientObject<NetEventData>(event);
    if (!answer)
        return;
    UpdateLocalFileList();
    // The status line keeps the last file's end, unless the batch did not do every item.
    EndBatch(*answer, false);
}

void NetBrowserDialog::OnBatchUploadResponse(orvCommandEvent& event)
{
    AbortToClose();
    const std::unique_ptr<NetEventData> answer = orv::TakeClientObject<NetEventData>(event);
    if (!answer)
        return;
    // What went over is listed, also when some item did not.
    m_batchStatus =
        answer->success ? wxString() : orv::BatchEndReportOf(answer->message, true).status;
    OnRemoteListDirectory();
    EndBatch(*answer, true);
}

// Every item of the batch went over, or is named with the reason it did not.
void NetBrowserDialog::EndBatch(const NetEventData& answer, bool withStatus)
{
    m_gauge->SetValue(0);
    const orv::BatchEndReport report = orv::BatchEndReportOf(answer.message, !answer.success);
    if (withStatus || !report.items.empty())
        SetStatus(report.status);
    if (!report.items.empty())
        ZDxMessageBox(report.items.wc_str(), zdxBoxStyle::kOk | zdxBoxStyle::kIconWarning,
                      _("Not Every Item Was Copied"));
}

void NetBrowserDialog::PostFileEvent(int id, const NetEventData& answer)
{
    auto* copy = new NetEventData(answer);
    copy->handlerName = m_handlerName;
    copy->success = true;
    orv::QueueCommandEvent(m_manager, orvEVT_NET_PROTOCOL_EVENT, id, copy);
}

// A file that came or went whole is passed on to the manager under the given id.
void NetBrowserDialog::EndFileTransfer(orvCommandEvent& event, int passedOnId)
{
    AbortToClose();
    const std::unique_ptr<NetEventData> answer = orv::TakeClientObject<NetEventData>(event);
    if (!answer)
        return;
    if (answer->success)
        PostFileEvent(passedOnId, *answer);
    m_gauge->SetValue(0);
    SetStatus(answer->message);
}

void NetBrowserDialog::OnFileDownloadResponse(orvCommandEvent& event)
{
    EndFileTransfer(event, orv::orvID_NET_PROTOCOL_FILE_OPEN);
}

void NetBrowserDialog::OnFileUploadResponse(orvCommandEvent& event)
{
    EndFileTransfer(event, orv::orvID_NET_PROTOCOL_UPLOADED);
}

void NetBrowserDialog::OnFolderTransferResponse(orvCommandEvent& event)
{
    AbortToClose();
    orv::TakeClientObject<NetEventData>(event);
}
