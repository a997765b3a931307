#include "platform/SecureCredentialStore.h"

#include <libsecret/secret.h>

namespace zdPlatform {

namespace {

const SecretSchema* Schema()
{
    static const SecretSchema schema = {"org.zandolin.Credential",
                                        SECRET_SCHEMA_NONE,
                                        {{"owner", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {"key", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                        0,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};
    return &schema;
}

// Errors say only that the service failed; their texts are not kept, as they may
// quote what was asked.
bool Failed(GError* error)
{
    if (!error)
        return false;
    g_error_free(error);
    return true;
}

class DesktopCredentialStore : public SecureCredentialStore
{
public:
    Outcome Store(const std::string& owner, const std::string& key,
                  const std::string& secret) override
    {
        GError* error = nullptr;
        const std::string label = "Zandolin " + key + " " + owner;
        const gboolean stored = secret_password_store_sync(
            Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr, &error,
            "owner", owner.c_str(), "key", key.c_str(), nullptr);
        return Failed(error) || !stored ? Outcome::Unavailable : Outcome::Done;
    }

    Outcome Lookup(const std::string& owner, const std::string& key, std::string& secret) override
    {
        GError* error = nullptr;
        gchar* found = secret_password_lookup_sync(Schema(), nullptr, &error, "owner",
                                                   owner.c_str(), "key", key.c_str(), nullptr);
        if (Failed(error))
            return Outcome::Unavailable;
        if (!found)
            return Outcome::NotFound;
        secret = found;
        secret_password_free(found); // wipes the service's copy
        return Outcome::Done;
    }

    Outcome Remove(const std::string& owner, const std::string& key) override
    {
        GError* error = nullptr;
        const gboolean removed = secret_password_clear_sync(
            Schema(), nullptr, &error, "owner", owner.c_str(), "key", key.c_str(), nullptr);
        if (Failed(error))
            return Outcome::Unavailable;
        return removed ? Outcome::Done : Outcome::NotFound;
    }
};

} // namespace

std::unique_ptr<SecureCredentialStore> NewDesktopCredentialStore()
{
    return std::make_unique<DesktopCredentialStore>();
}

} // namespace zdPlatform
