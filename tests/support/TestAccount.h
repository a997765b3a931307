// A throw-away local account for the servers' logins (FTP through PAM, SSH through the
// password file): made with a unique name when the fixture starts, its home a folder
// of the test, its password the constant below; removed, with any process of it still
// running, when the object goes. Accounts left by a test program that was killed are
// removed by the next one. Needs root.
#pragma once

#include <string>
#include <sys/types.h>

class TestAccount
{
public:
    // Only a test constant: it guards an account that exists for one test on loopback.
    static constexpr const char* kPassword = "zd-Loopback-Pw-7341";

    // home is made (it must not exist) and given to the account. Throws
    // std::runtime_error when the account cannot be made.
    explicit TestAccount(const std::string& home);
    ~TestAccount();
    TestAccount(const TestAccount&) = delete;
    TestAccount& operator=(const TestAccount&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& Home() const { return home_; }
    const char* Password() const { return kPassword; }
    uid_t Uid() const { return uid_; }
    gid_t Gid() const { return gid_; }
    // Gives path and everything below it (links themselves, not their targets) to the
    // account, so files a test put into the home can be replaced and deleted remotely.
    void HandOver(const std::string& path) const;
    // Another password for the account, as a server-side change of it; false when
    // chpasswd failed.
    bool SetPassword(const std::string& password) const;

private:
    std::string name_;
    std::string home_;
    uid_t uid_ = 0;
    gid_t gid_ = 0;
};
