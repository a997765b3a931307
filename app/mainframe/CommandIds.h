// The ids of a table of command rows, each row naming its command in `id`, in the
// table's order: what the frame binds the table's handlers or rules to.
#pragma once

#include <cstddef>
#include <vector>

template <typename Row, std::size_t N> std::vector<int> CommandIdsOf(const Row (&rows)[N])
{
    std::vector<int> ids;
    ids.reserve(N);
    for (const Row& row : rows)
        ids.push_back(row.id);
    return ids;
}
