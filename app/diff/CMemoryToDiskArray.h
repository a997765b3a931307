// A per-line work array of the line difference engine (the class of each compared
// line, the real index of each kept line, the ignore flag of each line), kept in
// memory or, for the huge-file engine, in a CMemoryToDisk cell file with a few
// blocks of cells held in memory.
//
// Element i of a 4-byte array is cell i of a CMemoryToDiskINT file; element i of a
// 1-byte array is cell i + 1 of a CMemoryToDiskCHAR file, whose cell 0 always
// reads 0. Elements are set in order: one can be overwritten or added right after
// the last one.
//
// A cell that cannot be written or read marks the array failed (the read gives 0);
// the engine checks Failed() before it trusts what it computed and reports Error().
#pragma once

#include "diff/CMemoryToDisk.h"
#include "diff/MappedArray.h"

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

// Where an engine keeps its per-line work arrays.
struct CMemoryToDiskPlace
{
    bool onDisk = false;
    wxString folder; // the session's temporary folder (empty: this run's private one)
    // 16,384 cells (64 KiB) per block, four blocks per array: the engine walks its
    // arrays mostly in order, so a block is read and written back once per pass.
    std::size_t blockCells = 16384;
    std::size_t blocks = 4;
};

template <class T> class CMemoryToDiskArray
{
    static_assert(sizeof(T) == 1 || sizeof(T) == 4, "cells hold 8 or 32 bits");
    using Disk = std::conditional_t<sizeof(T) == 1, CMemoryToDiskCHAR, CMemoryToDiskINT>;
    using Cell = std::conditional_t<sizeof(T) == 1, signed char, std::int32_t>;
    static constexpr std::uint64_t kFirstCell = sizeof(T) == 1 ? 1 : 0;

public:
    // Empties the array and places it; false (and failed) when its cell file
    // cannot be made.
    bool Start(const CMemoryToDiskPlace& place, std::size_t expected)
    {
        Release();
        if (!place.onDisk) {
            m_cells.Start(expected);
            return true;
        }
        m_disk = std::make_unique<Disk>(place.folder);
        if (!m_disk->IsOpen() || !m_disk->SetCache(place.blockCells, place.blocks))
            return Fail();
        return true;
    }

    // Frees the cells and deletes the cell file.
    void Release()
    {
        m_cells.Release();
        m_disk.reset();
        m_size = 0;
        m_failed = false;
        m_error.clear();
    }

    std::size_t Size() const { return m_disk ? m_size : m_cells.Size(); }
    bool OnDisk() const { return m_disk != nullptr; }
    bool Failed() const { return m_failed; }
    const wxString& Error() const { return m_error; }

    T Get(std::size_t i) const
    {
        if (!m_disk)
            return m_cells[i];
        Cell cell = 0;
        if (!m_disk->Get(i + kFirstCell, &cell))
            Fail();
        return static_cast<T>(cell);
    }

    // i up to Size(): Size() adds an element.
    void Set(std::size_t i, T value)
    {
        if (!m_disk) {
            if (i < m_cells.Size())
                m_cells[i] = value;
            else
                m_cells.PushBack(value);
            return;
        }
        const Cell cell = static_cast<Cell>(value);
        if (!m_disk->Put(&cell, i + kFirstCell))
            Fail();
        else if (i >= m_size)
            m_size = i + 1;
    }

    void PushBack(T value) { Set(Size(), value); }

private:
    // Keeps the first failure's reason.
    bool Fail() const
    {
        if (!m_failed && m_disk)
            m_error = m_disk->LastError();
        m_failed = true;
        return false;
    }

    MappedArray<T> m_cells;
    std::unique_ptr<Disk> m_disk;
    std::size_t m_size = 0;
    mutable bool m_failed = false;
    mutable wxString m_error;
};
