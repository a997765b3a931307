/*
 * Flushes the settings through their shared object and tells the user when that fails; with no
 * settings object there is nothing to write, which counts as success.
 */
#include "services/SettingsSaving.h"

#include "Config/zdConfig.h"
#include "services/PromptService.h"

#include <wx/intl.h>

bool SaveChangedSettings()
{
    zdConfig* settings = zdConfig::Instance();
    if (!settings || settings->Flush())
        return true;
    ErrorMsg(wxString::Format(_("The settings could not be written to \"%s\" or \"%s\".\n"
                                "They are in effect until the program ends."),
                              zdConfig::ConfigFilePath(), zdConfig::VolatileFilePath()));
    return false;
}
