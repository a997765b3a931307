// Which result rows a folder view may show, by the expansion of the folders above
// them: a row is shown when every folder above it is expanded. The show filters and
// hide lists then leave rows out of these (CDirResultNew::ReNumberItems).
#pragma once

struct directory_result_file_data;

// Expands folder and shows its children (with recursive, every folder below too).
void ExpandFolderRow(directory_result_file_data* folder, bool recursive);
// Collapses folder: its children are no longer shown.
void CollapseFolderRow(directory_result_file_data* folder);
// Collapses folder and every folder below it.
void CollapseFolderTree(directory_result_file_data* folder);
// Opening folder must compare it first: a side holds it whose contents were never
// listed (a session that does not recurse lists the top folder only). A folder on one
// side only is never decoded as not compared, so its own bits say so.
bool NeedsCompareToOpen(const directory_result_file_data& folder, int sideCount);
// Shows every row below folder whose folders above are expanded, and no other; used
// before a filter is applied again, since filtering clears the shown marks it hides.
void ShowExpandedRows(directory_result_file_data* folder);
