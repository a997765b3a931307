// A line item's handle on its edit record: 32 bits where a pointer took 64, since
// every line of every open file carries one and few lines are ever edited. The
// records are numbered in one table for the whole program; a handle reads and is
// assigned like the pointer it stands for, and copying it shares the record as
// copying the pointer did. A record leaves the table when it is deleted.
#pragma once

#include <cstddef>
#include <cstdint>

struct EditedData;

class EditedRef
{
public:
    EditedRef() = default;
    EditedRef(std::nullptr_t) {}
    // Numbers the record if it has no number yet. Throws std::bad_alloc when the
    // table is full.
    EditedRef(EditedData* data);

    EditedData* get() const;
    operator EditedData*() const { return get(); }
    EditedData* operator->() const { return get(); }

    // Called by a record's destructor only.
    static void Forget(std::uint32_t number);

private:
    std::uint32_t m_number = 0; // 0: no record
};
