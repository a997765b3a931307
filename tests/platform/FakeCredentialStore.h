// A secret store in memory for tests, which can also play a store that does not
// answer. Counts the calls, so a test can tell that nothing was asked of it.
#pragma once

#include "platform/SecureCredentialStore.h"

#include <map>
#include <string>
#include <utility>

class FakeCredentialStore : public zdPlatform::SecureCredentialStore
{
public:
    bool answering = true;
    int calls = 0;
    std::map<std::pair<std::string, std::string>, std::string> secrets;

    Outcome Store(const std::string& owner, const std::string& key,
                  const std::string& secret) override
    {
        ++calls;
        if (!answering)
            return Outcome::Unavailable;
        secrets[{owner, key}] = secret;
        return Outcome::Done;
    }

    Outcome Lookup(const std::string& owner, const std::string& key, std::string& secret) override
    {
        ++calls;
        if (!answering)
            return Outcome::Unavailable;
        const auto found = secrets.find({owner, key});
        if (found == secrets.end())
            return Outcome::NotFound;
        secret = found->second;
        return Outcome::Done;
    }

    Outcome Remove(const std::string& owner, const std::string& key) override
    {
        ++calls;
        if (!answering)
            return Outcome::Unavailable;
        return secrets.erase({owner, key}) ? Outcome::Done : Outcome::NotFound;
    }
};
