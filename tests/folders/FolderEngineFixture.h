// The folder compare engine on the test host: a whole run as the start thread makes
// it (the validation running on the test thread), and the rows it left, by their
// path below the compared folders ("sub/name", a folder with a trailing "/").
#pragma once

#include "Config/NativePath.h"
#include "folders/CDirResultNew.h"
#include "folders/FolderCompareHostFake.h"
#include "folders/FolderControllerFake.h"
#include "folders/directory_result_file_data.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <thread>

struct RowView
{
    const directory_result_file_data* row = nullptr;
    bool folder = false;
    uint8_t codes[3] = {0, 0, 0};

    bool Present(int side) const { return row->status & ZdSideBit(ZD_ST_PRESENT, side); }
    bool Error(int side) const { return row->status & ZdSideBit(ZD_ST_ERROR, side); }
    bool Identical(int a, int b) const
    {
        return (row->status & ZdSideBit(ZD_ST_IDENTICAL, a)) &&
               (row->status & ZdSideBit(ZD_ST_IDENTICAL, b));
    }
};

inline wxString PathText(const std::string& bytes)
{
    return wxString(FromNativeBytes(bytes));
}

// The row of list whose name has these bytes; null when none has.
inline directory_result_file_data* RowNamed(directory_result_file_data* list,
                                            const std::string& name)
{
    for (; list; list = list->next) {
        if (NativeBytes(list->name) == name)
            return list;
    }
    return nullptr;
}

class FolderEngineFixture
{
public:
    FolderEngineFixture()
        : controller(host), engine(std::make_unique<CDirResultNew>(host, controller))
    {
        host.engine = engine.get();
    }

    // A whole comparison of the given folders; the run's answer.
    unsigned Run(const std::string& a, const std::string& b, const std::string& c = std::string())
    {
        unsigned result = 0;
        std::atomic<bool> done{false};
        std::thread start([&]() {
            bool started = false;
            result = engine->GetDirResult(PathText(a), PathText(b), PathText(c), 0, started, 0,
                                          nullptr, checksumSwitch, checksumKind, 0, listingOnly);
            done.store(true);
        });
        EXPECT_TRUE(host.PumpUntil([&]() { return done.load() && !engine->IsRunning(); }));
        start.join();
        return result;
    }

    // The run that lists folder row, opened in a run that did not recurse, at these paths.
    unsigned RunBelow(directory_result_file_data* row, const std::string& a, const std::string& b)
    {
        std::atomic<bool> done{false};
        std::thread start([&]() {
            bool started = false;
            engine->GetDirResult(PathText(a), PathText(b), wxString(), 0, started, 1, row,
                                 checksumSwitch, checksumKind, 1, listingOnly);
            done.store(true);
        });
        EXPECT_TRUE(host.PumpUntil([&]() { return done.load() && !engine->IsRunning(); }));
        start.join();
        return 0;
    }

    // The compared folders' row.
    const directory_result_file_data* Top() { return TopOf(*engine); }
    static const directory_result_file_data* TopOf(CDirResultNew& engine)
    {
        const directory_result_file_data* row = engine.GetRootItem();
        while (row && row->row_flags & ZD_ROW_ROOT)
            row = row->folders;
        return row;
    }

    std::map<std::string, RowView> Rows() { return RowsOf(*engine); }
    static std::map<std::string, RowView> RowsOf(CDirResultNew& engine)
    {
        std::map<std::string, RowView> rows;
        Collect(TopOf(engine), "", rows);
        return rows;
    }

    FolderCompareHostFake host;
    FolderControllerFake controller;
    std::unique_ptr<CDirResultNew> engine;
    int checksumSwitch = 0;
    int checksumKind = 0;
    bool listingOnly = false;

private:
    static void Collect(const directory_result_file_data* folder, const std::string& prefix,
                        std::map<std::string, RowView>& rows)
    {
        if (!folder)
            return;
        for (const directory_result_file_data* file = folder->files; file; file = file->next) {
            RowView view{
                file, false, {file->disp_status[0], file->disp_status[1], file->disp_status[2]}};
            rows[prefix + NativeBytes(file->name)] = view;
        }
        for (const directory_result_file_data* sub = folder->folders; sub; sub = sub->next) {
            const std::string path = prefix + NativeBytes(sub->name) + "/";
            rows[path] =
                RowView{sub, true, {sub->disp_status[0], sub->disp_status[1], sub->disp_status[2]}};
            Collect(sub, path, rows);
        }
    }
};
