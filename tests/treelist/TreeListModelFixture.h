// Rows built from a compact outline, over three 100-pixel columns and a recording
// listener, with the theme library the attribute records read.
//
//     Build("a(a1 a2(a21)) b c")   three top rows under a hidden root; a has a1, a2
//
// Rows are found by their main-column text; the events are read back as
// "TYPE text" lines.
#pragma once

#include "treelist/model/TreeListModel.h"
#include "treelist/model/TreeListSiblings.h"

#include "ORVThemes/ThemeLibrary.h"
#include "OutlineRows.h"
#include "RecordingListener.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class TreeListModelFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvThemes::ThemeLibrary::Init(orvThemes::Theme::MODE_COMPARE); }
    static void TearDownTestSuite() { orvThemes::ThemeLibrary::Done(); }

    void SetUp() override
    {
        for (int i = 0; i < 3; ++i)
            columns.Add(orvTreeListColumnInfo(wxString::Format("col%d", i), 100));
        model = std::make_unique<TreeListModel>(listener, columns);
        model->FontsChanged(FixedWidthMeasurer::kCharHeight);
    }

    // style: the rows window's style (hidden root and multiple selection by default).
    void Build(const std::string& outline, long style = treelist::kHideRoot | treelist::kMultiple,
               bool expandAll = true)
    {
        model->SetWindowStyle(TreeListModel::CreateStyle(style));
        orvTreeListItem* root = model->AddRoot("root", -1, -1, nullptr);
        rows["root"] = root;
        ForEachOutlineRow(outline, [&](const std::string& parent, const std::string& name) {
            rows[name] =
                model->AppendItem(rows[parent], wxString::FromUTF8(name), -1, -1, -1, nullptr);
        });
        if (expandAll)
            for (auto& [name, row] : rows)
                if (row->HasChildren())
                    row->SetCollapsed(false), TreeListSiblings::Refresh(row);
        listener.Clear();
    }

    orvTreeListItem* Row(const std::string& name) const
    {
        const auto found = rows.find(name);
        return found == rows.end() ? nullptr : found->second;
    }
    std::string Name(const orvTreeListItem* row) const
    {
        if (!row)
            return "-";
        for (const auto& [name, r] : rows)
            if (r == row)
                return name;
        return "?";
    }
    template <typename Rows> std::string Names(const Rows& list) const
    {
        std::string text;
        for (const orvTreeListItem* row : list)
            text += (text.empty() ? "" : " ") + Name(row);
        return text;
    }
    // The selected rows in depth-first order.
    std::string Selected() const
    {
        std::vector<orvTreeListItem*> selected;
        model->GetSelections(selected);
        return Names(selected);
    }
    // The events so far, "TYPE row" each, comma-separated.
    std::string Events() const
    {
        std::string text;
        for (const RecordingListener::Record& r : listener.events)
            text += std::string(text.empty() ? "" : ", ") + EventName(r.type) + " " + Name(r.item);
        return text;
    }
    // A row's children, as names.
    std::string ChildrenOf(const std::string& name) const
    {
        return Names(TreeListSiblings::Children(Row(name)));
    }

    TreeListColumns columns;
    RecordingListener listener;
    std::unique_ptr<TreeListModel> model;
    std::map<std::string, orvTreeListItem*> rows;
};
