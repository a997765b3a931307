// Places on the screen of the main window as it opens: its menu bar's titles, the File
// menu's FTP item once that menu is open, and the sync bar.
#pragma once

constexpr int kMenuBarY = 132;
constexpr int kFileMenuX = 219, kViewMenuX = 304, kMergeMenuX = 541;
constexpr int kFtpItemX = 243, kFtpItemY = 307;
// The sync bar's rule set list and Start Sync.
constexpr int kRuleListX = 432, kRuleListY = 753;
constexpr int kStartSyncX = 1007, kStartSyncY = 753;
