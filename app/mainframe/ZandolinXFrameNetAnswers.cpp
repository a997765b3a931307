// What the main window shows of the remote library's messages: its log lines and the
// reasons of failed operations, in the output window while "FTPShowFTPLog" is on.
// The sessions' own answers reach them through the program's remote files.
#include "mainframe/ZandolinXFrame.h"

#include "Config/zdConfig.h"
#include "Net/events/LoggingEventData.h"
#include "Net/events/NetEventData.h"
#include "Net/wx/model/RemoteOutputLines.h"
#include "common/orvCommandEvent.h"

namespace {

bool ShowsRemoteLog()
{
    return zdConfig::Instance()->m_ftpShowFTPLog != 0;
}

} // namespace

void ZandolinXFrame::OnNetLogging(orvCommandEvent& event)
{
    const std::unique_ptr<orv::LoggingEventData> log =
        orv::TakeClientObject<orv::LoggingEventData>(event);
    if (!log || !ShowsRemoteLog())
        return;
    for (const wxString& line : orv::RemoteLogLines(log->text))
        WriteToOutput(line, nullptr, true);
}

void ZandolinXFrame::OnNetProtocolAnswer(orvCommandEvent& event)
{
    const std::unique_ptr<orv::NetEventData> answer =
        orv::TakeClientObject<orv::NetEventData>(event);
    if (!answer || !ShowsRemoteLog())
        return;
    const wxString text = orv::AnswerOutputText(*answer);
    if (!text.empty())
        WriteToOutput(text, nullptr, true);
}
