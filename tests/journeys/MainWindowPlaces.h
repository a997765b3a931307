// Places on the screen of the main window as it opens: its menu bar's titles, the File
// menu's FTP item and the Session menu's Session Properties... once that menu is open,
// the first session tab, the toolbar's Refresh and the sync bar.
#pragma once

constexpr int kMenuBarY = 132;
constexpr int kFileMenuX = 219, kEditMenuX = 260, kViewMenuX = 304, kSessionMenuX = 361,
              kMergeMenuX = 541;
constexpr int kFtpItemX = 243, kFtpItemY = 307;
constexpr int kPropertiesItemX = 425, kPropertiesItemY = 259;
// The session properties dialog's inside corner where its places were read off.
constexpr int kPropertiesMeasuredX = 261, kPropertiesMeasuredY = 95;
// The session tabs' strip and its first tab.
constexpr int kSessionTabY = 206, kFirstTabX = 265;
// The toolbar button Refresh.
constexpr int kRefreshX = 768, kRefreshY = 168;
// The sync bar's rule set list and Start Sync.
constexpr int kRuleListX = 432, kRuleListY = 753;
constexpr int kStartSyncX = 1007, kStartSyncY = 753;
