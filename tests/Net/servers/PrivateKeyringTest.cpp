// The private keyring as its users meet it: secret-tool as a child and libsecret in
// this process store and find secrets on it, and find nothing when no service answers.
#include "support/PrivateKeyring.h"
#include "Net/servers/ServerTestFiles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <libsecret/secret.h>
#include <sstream>

namespace {

const char kSecret[] = "zd-Stored-Secret-8810";

// Value-initialisation zeroes the unused attribute slots, and libsecret stops at the first slot
// with a null name.
SecretSchema MakeSchema()
{
    SecretSchema schema{};
    schema.name = "org.zandolin.Test";
    schema.flags = SECRET_SCHEMA_NONE;
    schema.attributes[0].name = "account";
    schema.attributes[0].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
    return schema;
}

// Built once and kept to the end of the process, so the pointer stays valid for as long as
// libsecret uses it.
const SecretSchema* Schema()
{
    static const SecretSchema schema = MakeSchema();
    return &schema;
}

bool StoreInProcess(const std::string& account, const std::string& secret)
{
    GError* error = nullptr;
    // The null before the error pointer means no cancellation; the last null ends the variadic
    // attribute list, without which the call reads past its arguments.
    const gboolean stored =
        secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, "test", secret.c_str(),
                                   nullptr, &error, "account", account.c_str(), nullptr);
    if (error)
        g_error_free(error);
    return stored;
}

// The secret, or "<none>" when nothing is found or the lookup failed.
std::string LookUpInProcess(const std::string& account)
{
    GError* error = nullptr;
    gchar* found =
        secret_password_lookup_sync(Schema(), nullptr, &error, "account", account.c_str(), nullptr);
    if (error)
        g_error_free(error);
    // Copied before the free, which also accepts null.
    const std::string secret = found ? found : "<none>";
    secret_password_free(found);
    return secret;
}

bool StoreByTool(const std::string& account, const std::string& secret)
{
    // secret-tool reads the secret from its standard input, so it is no part of the argument list.
    return RunProgram({"secret-tool", "store", "--label=test", "account", account}, secret)
               .status == 0;
}

std::string LookUpByTool(const std::string& account)
{
    const ProgramResult found = RunProgram({"secret-tool", "lookup", "account", account});
    return found.status == 0 ? found.output : "<none>";
}

struct Client
{
    const char* label;
    bool (*store)(const std::string&, const std::string&);
    std::string (*lookUp)(const std::string&);
};

const Client kClients[] = {{"InProcess", StoreInProcess, LookUpInProcess},
                           {"SecretTool", StoreByTool, LookUpByTool}};

class KeyringClients : public testing::TestWithParam<Client>
{
};

// Every file below folder whose bytes hold text.
std::vector<std::string> FilesHolding(const std::string& folder, const std::string& text)
{
    std::vector<std::string> holding;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        if (bytes.str().find(text) != std::string::npos)
            holding.push_back(entry.path());
    }
    return holding;
}

TEST_P(KeyringClients, AStoredSecretIsFoundAndLiesInNoFileInClear)
{
    // Declared first so that it outlives the keyring working inside it.
    TempDir dir;
    PrivateKeyring keyring(dir.File("keyring"));

    ASSERT_TRUE(GetParam().store("alice", kSecret));

    EXPECT_EQ(GetParam().lookUp("alice"), kSecret);
    EXPECT_EQ(GetParam().lookUp("bob"), "<none>");
    // Without a keyring file on disk the search below would pass with nothing to look at.
    EXPECT_FALSE(TempDir::Names(keyring.DataFolder() + "/keyrings").empty());
    EXPECT_EQ(FilesHolding(dir.Path(), kSecret), std::vector<std::string>{});
}

TEST_P(KeyringClients, WithoutASecretServiceNothingIsStoredOrFound)
{
    TempDir dir;
    PrivateKeyring bus(dir.File("keyring"), PrivateKeyring::Service::None);

    EXPECT_FALSE(GetParam().store("alice", kSecret));
    EXPECT_EQ(GetParam().lookUp("alice"), "<none>");
}

INSTANTIATE_TEST_SUITE_P(PrivateKeyring, KeyringClients, testing::ValuesIn(kClients),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(PrivateKeyring, ASecondKeyringWhileOneLivesIsRefusedAndTheFirstGoesOn)
{
    TempDir dir;
    PrivateKeyring keyring(dir.File("first"));

    EXPECT_THROW(PrivateKeyring(dir.File("second")), std::logic_error);
    EXPECT_THROW(PrivateKeyring(dir.File("none"), PrivateKeyring::Service::None), std::logic_error);

    // The refused constructors must leave the bus address in the environment as the first keyring
    // set it.
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_EQ(bus ? bus : "<none>", keyring.BusAddress());
    ASSERT_TRUE(StoreInProcess("alice", kSecret));
    EXPECT_EQ(LookUpInProcess("alice"), kSecret);
}

TEST(PrivateKeyring, EachKeyringOfOneProcessHoldsOnlyItsOwnSecrets)
{
    for (const char* account : {"first", "second"}) {
        TempDir dir;
        PrivateKeyring keyring(dir.File("keyring"));
        // In the second round this asks for what the first round stored from the same process; the
        // store after it shows that libsecret now talks to the new service.
        EXPECT_EQ(LookUpInProcess("first"), "<none>") << account;
        ASSERT_TRUE(StoreInProcess(account, kSecret)) << account;
        EXPECT_EQ(LookUpInProcess(account), kSecret) << account;
    }
}

} // namespace
