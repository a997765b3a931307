// The entries of a folder job's two lists and the record of how each ended. An entry
// names one item: the folder below both roots (bytes, "/" separated, empty for the
// roots themselves) and its name, with what the comparison saw of it.
#pragma once

#include "platform/ConfinedItems.h"

#include <cstdint>
#include <string>
#include <wx/string.h>

struct directory_result_file_data;

struct MergeData
{
    wxString left_folder;
    wxString right_folder;
    wxString name;
    uint64_t status = 0;
    uint8_t sync_entry = 0;
    uint8_t left_action = 0;
    uint8_t right_action = 0;
    directory_result_file_data* row = nullptr; // not owned

    int source = 0; // the job's side the item is copied from: 0 left, 1 right
    std::string rel_folder;
    std::string item;
    zdPlatform::ItemFacts facts;        // the source item as compared
    bool replaces = false;              // an item of that name is on the target side
    zdPlatform::ItemFacts target_facts; // that item as compared (when replaces)
};

struct DeleteData
{
    wxString first_folder;
    wxString second_folder;
    wxString third_folder;
    wxString name;
    int first_remote = -1;
    int second_remote = -1;
    int third_remote = -1;
    uint64_t status = 0;
    directory_result_file_data* parent_row = nullptr; // not owned
    uint8_t sync_entry = 0;
    uint8_t left_action = 0;
    uint8_t right_action = 0;
    directory_result_file_data* row = nullptr;

    bool present[3] = {false, false, false}; // the item is on the job's side 0, 1 (2)
    zdPlatform::ItemFacts facts[3];          // per side, as compared
    int side = 0;                            // a synchronisation entry: the side it deletes on
    std::string rel_folder;
    std::string item;
    uint64_t files_inside = 0; // a folder entry: file rows below it that the list deletes
};

// How one entry of a run ended. Skipped and failed entries say why.
struct SyncEntryOutcome
{
    enum Result
    {
        Done,
        Skipped,
        Failed
    };
    Result result = Done;
    bool deletion = false;
    int side = 0;     // the side changed (the target of a copy)
    std::string path; // below the side's root
    zdPlatform::StepError error;
};
