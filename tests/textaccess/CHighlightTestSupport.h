// The highlight tables' view of a comparison over a real in-memory line store: lines
// filled from texts, change lists written by hand (or by the line engine), rows laid
// out by the store, and the session's options, comparers and busy state settable.
#pragma once

#include "services/zdxResult.h"
#include "textaccess/CHighlightTables.h"
#include "textaccess/HighlightStoreViewFake.h"
#include "textmodel/TextHostFake.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

class HighlightFixture : public ::testing::Test
{
protected:
    HighlightFixture() { ResetStore(0); }

    void ResetStore(int threeWay)
    {
        store = std::make_unique<CText3ModeResultWrapper>(&host, threeWay);
        host.rows.files[2] = threeWay != 0;
        list1 = std::make_unique<zdxResult>(nullptr);
        list2 = std::make_unique<zdxResult>(nullptr);
        host.rows.pair1 = list1.get();
        host.rows.pair2 = list2.get();
        view.store = store.get();
    }

    // Lines without a line end get "\n".
    void Lines(int slot, const std::vector<std::string>& texts)
    {
        LineTableItem* tail = nullptr;
        for (const std::string& text : texts) {
            const bool ended = !text.empty() && text.back() == '\n';
            store->AddItemToLineTable(slot, HighlightLine(ended ? text : text + "\n"), tail);
        }
        store->UpdateRealLineCount(slot);
        store->RebuildLineIndex(slot);
    }

    void Add(zdxResult& list, const change_info& record)
    {
        ASSERT_TRUE(list.AddNodeToCurrent(&record));
    }

    // Lays the rows out (3-way when list 2 holds records) and fills pair 1-2.
    int LayOutAndFill(unsigned char pair = 12)
    {
        const bool threeWay = list2->GetList(0) != nullptr;
        store->Init(list1.get(), threeWay ? list2.get() : nullptr, nullptr, nullptr, nullptr);
        return tables.InitHL(pair, pair == 23 ? list2.get() : list1.get());
    }

    // The blocks of a slot's real line, or "no entry".
    std::string BlocksOf(unsigned char slot, int line)
    {
        CHighlightResult cursor;
        if (!tables.GetResultForLines(slot, &cursor, line, nullptr, 1))
            return "no entry";
        return DescribeCursor(cursor);
    }

    FakeTextHost host;
    std::unique_ptr<CText3ModeResultWrapper> store;
    std::unique_ptr<zdxResult> list1;
    std::unique_ptr<zdxResult> list2;
    HighlightStoreViewFake view;
    CHighlightTables tables{&view};
};
