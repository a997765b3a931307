#include "Net/manager/ProgramConnectionSettings.h"

#include "Config/zdConfig.h"
#include "Net/manager/NetManager.h"

namespace orv {
namespace {

const char* const kGroup = "Remote";

long Seconds(zdConfig& config, const char* key, long fallback)
{
    long seconds = 0;
    const wxString text = config.GetString(kGroup, key, wxString(), ZD_MAIN);
    return text.ToLong(&seconds) && seconds > 0 ? seconds : fallback;
}

// Stored in hexadecimal as the other texts are (Preferences writes it so); a path written
// by hand in plain text, as it was read before, is still taken, and stored as the others
// from now on.
wxString CertificateAuthorities(zdConfig& config)
{
    if (config.m_certificateAuthorities.empty()) {
        const wxString plain = config.GetString(kGroup, "Certificate Authorities", "", ZD_MAIN);
        if (plain.find_first_not_of("0123456789ABCDEFabcdef") != wxString::npos)
            config.m_certificateAuthorities = plain;
    }
    return config.m_certificateAuthorities;
}

} // namespace

NetConnectionSettings ProgramConnectionSettings()
{
    NetConnectionSettings settings;
    zdConfig& config = *zdConfig::Instance();
    settings.connectTimeoutSeconds =
        Seconds(config, "Connect Timeout", settings.connectTimeoutSeconds);
    settings.idleTimeoutSeconds = Seconds(config, "Idle Timeout", settings.idleTimeoutSeconds);
    settings.caFile = CertificateAuthorities(config);
    const wxString folder = zdConfig::ConfigPath(true);
    if (!folder.empty())
        settings.knownHostsFile = folder + "known_hosts";
    // The folder the library settled on at start-up, once it has.
    const wxString libraryFolder = NetManager::GetTempPath(false);
    settings.temporaryFolder = libraryFolder.empty() ? zdConfig::TempPath(false) : libraryFolder;
    return settings;
}

} // namespace orv
