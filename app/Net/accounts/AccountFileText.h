// The text of the accounts file: one group per account, named by its id, holding one
// entry per key, in the toolkit's file-configuration dialect (escaped keys, so "Account
// Name" is written 'Account\ Name'). Groups and entries are in key order. Values come
// back exactly as written: nothing expands "$NAME" in them.
#pragma once

#include "Net/accounts/AccountList.h"

#include <string>

namespace orv {

// Every account with every key of its map; an account without keys leaves no group.
// A key the toolkit's own writer refuses or changes (one that begins with "!", ends in
// a blank) is written in a form its reader gives back unchanged.
std::string AccountFileBytes(const AccountList::Accounts& accounts);

// False, accounts untouched, for a text the toolkit's reader would skip lines of (a
// group header without its bracket, a line without "=", a zero character) or that
// holds an entry without key or two keys of one account that differ only in case: such
// a file is damaged, and reading on would lose what those lines held. Whatever it
// reads, AccountFileBytes writes so that it reads the same again.
bool ReadAccountFileBytes(const std::string& bytes, AccountList::Accounts& accounts);

} // namespace orv
