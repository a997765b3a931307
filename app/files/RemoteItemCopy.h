// Copying a remote listing's item (application-wide helper): the item types of the
// listings and of a session's paths each carry their children.
#pragma once

#include <iterator>
#include <utility>

// Copies every field of source into destination and appends a copy of each of source's
// children (their own children included) to the children destination already has.
template <class Item> void CopyFTPItem(const Item& source, Item& destination)
{
    if (&source == &destination)
        return;
    auto kept = std::move(destination.children);
    destination = source;
    auto copied = std::move(destination.children);
    destination.children = std::move(kept);
    destination.children.insert(destination.children.end(), std::make_move_iterator(copied.begin()),
                                std::make_move_iterator(copied.end()));
}
