// Where the account list lives between runs. Both calls act on the whole list.
#pragma once

#include "Net/accounts/AccountList.h"

namespace orv {

class AccountStore
{
public:
    virtual ~AccountStore() = default;
    virtual bool Load(AccountList& list) = 0;
    virtual bool Save(const AccountList& list) = 0;
};

} // namespace orv
