/*
 * Copies the configuration into one plain structure, which the report code then reads instead of
 * the store.
 */
#include "reports/ReportSettings.h"

#include "Config/zdConfig.h"

stReportSettings ReportSettingsFromConfig()
{
    const zdConfig* config = zdConfig::Instance();
    stReportSettings settings;
    const int format = config->m_specifyOutputFormats;
    // A stored 7 or -1 becomes 3.
    settings.format = format >= 0 && format <= 3 ? format : 3;
    settings.unicode = config->m_saveResultinUnicode;
    settings.header = config->m_pageHeader;
    settings.footer = config->m_pageFooter;
    settings.disableHeader = config->m_disableHeader;
    settings.disableFooter = config->m_disableFooter;
    settings.disableHeaderSeparator = config->m_disableHeaderSparator;
    settings.disableFooterSeparator = config->m_disableFooterSparator;
    settings.pageSelectTime = config->m_pageSelectTime;
    settings.dateTimeFormat = config->m_setDateAndTimeFormat;
    // Needs the format copied just above; header and footer items parse that text again
    // themselves.
    ParseDateTimeFormatString(settings.dateTimeFormat, settings.dateRuns);
    // Taken once, so date items showing the current time agree across all uses of these settings.
    settings.now = wxDateTime::Now();
    return settings;
}
