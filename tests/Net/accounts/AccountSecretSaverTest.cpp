// A password typed while connecting goes to the keyring off the caller's way: the call
// returns at once whatever the keyring does, and closing cuts a save that waits for the
// keyring short, the password kept for the run and the user told.
#include "Net/accounts/AccountSecretSaver.h"

#include "Net/accounts/AccountKeys.h"
#include "Net/accounts/AccountSecrets.h"
#include "Net/accounts/FTPCachedSecrets.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <map>
#include <mutex>

namespace {

using namespace orv;

// A keyring that takes each secret only once let through, until told to stop waiting.
class HeldKeyring : public zdPlatform::SecureCredentialStore
{
public:
    Outcome Store(const std::string& owner, const std::string& key,
                  const std::string& secret) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_asked;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_open || m_stopped; });
        if (m_stopped) {
            m_stopped = false;
            return Outcome::Unavailable;
        }
        secrets[{owner, key}] = secret;
        return Outcome::Done;
    }
    Outcome Lookup(const std::string&, const std::string&, std::string&) override
    {
        return Outcome::NotFound;
    }
    Outcome Remove(const std::string&, const std::string&) override { return Outcome::NotFound; }
    void StopWaiting() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = m_asked > 0;
        m_changed.notify_all();
    }

    void WaitAsked()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_asked > 0; });
    }
    void Open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }

    std::map<std::pair<std::string, std::string>, std::string> secrets;

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_asked = 0;
    bool m_open = false;
    bool m_stopped = false;
};

TEST(AccountSecretSaver, TheCallerNeverWaitsAndClosingCutsAWaitingSaveShort)
{
    HeldKeyring keyring;
    zdPlatform::SecureCredentialStore* previous = AccountSecrets::InstallDefaultStore(&keyring);
    ScriptedPrompts prompts;
    {
        AccountSecretSaver saver;
        SetFTPCachedPassword("held", "typed at connect");
        saver.Save("held", keyPassword, "typed at connect");
        keyring.WaitAsked();
        saver.Close();
        EXPECT_TRUE(keyring.secrets.empty());
        EXPECT_EQ(GetFTPCachedPassword("held"), "typed at connect");
        prompts.AnswerBox(zdxANSWER_OK);
        ASSERT_TRUE(prompts.RunPosted());
        EXPECT_NE(prompts.boxes.at(0).text.find("keyring"), wxString::npos);

        // A later save starts the saver again.
        keyring.Open();
        saver.Save("later", keyPassword, "second");
        saver.Flush();
        EXPECT_EQ((keyring.secrets[{"later", "Password"}]), "second");
    }
    ClearFTPCachedPassword();
    AccountSecrets::InstallDefaultStore(previous);
}

} // namespace
