#include "Net/events/NetEventData.h"
#include "Net/events/NetEvents.h"
#include "Net/forms/FileItem.h"
#include "Net/forms/RemotePathComponents.h"
#include "Net/manager/NetShowFileDlgParams.h"
#include "Net/workers/NetThreadFileCommandParams.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

using namespace orv;

TEST(NetRecords, ADefaultEntryIsAKeptEmptyFile)
{
    const FileItem item;
    EXPECT_EQ(item.type, FileItemTypeFile);
    EXPECT_EQ(item.size, 0);
    EXPECT_FALSE(item.date.IsValid());
    EXPECT_TRUE(item.keep);
    EXPECT_FALSE(item.isFolderPath || item.isNewFolder || item.isNewFile || item.processed ||
                 item.wholeFolder || item.mergeMark);
    EXPECT_TRUE(item.accountId.empty());
    EXPECT_TRUE(item.children.empty());
}

TEST(NetRecords, OnlyFolderAndFolderLinkEntriesAreFolders)
{
    for (int type = FileItemTypeAccount; type <= FileItemTypeFile; ++type)
        EXPECT_EQ(IsTypeDir(static_cast<FileItemType>(type)),
                  type == FileItemTypeDirectory || type == FileItemTypeLinkDirectory)
            << type;
}

TEST(NetRecords, ACopiedEntryTreeIsIndependentOfItsSource)
{
    FileItem folder;
    folder.type = FileItemTypeDirectory;
    folder.children.emplace_back();
    folder.children.back().name = "sub";
    folder.children.back().children.emplace_back();
    folder.children.back().children.back().name = "leaf";

    FileItem copy = folder;
    copy.children.back().children.back().name = "changed";
    EXPECT_EQ(folder.children.back().children.back().name, "leaf");
}

TEST(NetRecords, ClearedPathComponentsAreAnEmptyUrl)
{
    RemotePathComponents parts;
    parts.format = RemotePathFormatFTP;
    parts.host = "h";
    parts.extra = "x";
    parts.Clear();
    EXPECT_EQ(parts.format, RemotePathFormatURL);
    EXPECT_TRUE(parts.host.empty() && parts.extra.empty() && parts.path.empty());
}

TEST(NetRecords, PayloadSwapExchangesEveryField)
{
    NetEventData a;
    a.handlerName = "A";
    a.items.emplace_back();
    a.userData.includeFilters.push_back("*.c");
    a.success = true;
    a.texts.push_back("MDTM");
    NetEventData b;
    b.handlerName = "B";
    b.itemType = FileItemTypeLink;

    a.Swap(b);
    EXPECT_EQ(a.handlerName, "B");
    EXPECT_EQ(a.itemType, FileItemTypeLink);
    EXPECT_TRUE(a.items.empty());
    EXPECT_FALSE(a.success);
    EXPECT_EQ(b.handlerName, "A");
    EXPECT_EQ(b.items.size(), 1u);
    EXPECT_EQ(b.userData.includeFilters[0], "*.c");
    EXPECT_EQ(b.texts[0], "MDTM");
}

TEST(NetRecords, CallerDataSwapExchangesFilterLists)
{
    NET_USER_DATA a;
    a.flags = 3;
    a.excludeFilters.push_back("*.o");
    NET_USER_DATA b;
    b.text = "t";
    a.Swap(b);
    EXPECT_EQ(a.flags, 0u);
    EXPECT_EQ(a.text, "t");
    EXPECT_EQ(b.flags, 3u);
    EXPECT_EQ(b.excludeFilters[0], "*.o");
}

TEST(NetRecords, DefaultRecordsAreEmpty)
{
    EXPECT_EQ(NET_USER_DATA_DEFAULT.flags, 0u);
    EXPECT_EQ(NET_USER_DATA_DEFAULT.pointer, nullptr);
    EXPECT_TRUE(NET_USER_DATA_DEFAULT.includeFilters.empty());
    EXPECT_EQ(NET_SHOW_FILEDLG_DEFAULT.buttons, 0);
    EXPECT_EQ(NET_SHOW_FILEDLG_DEFAULT.options, 0);
    EXPECT_TRUE(NET_SHOW_FILEDLG_DEFAULT.mainButtonLabel.empty());
}

TEST(NetRecords, AnUntouchedFileCommandHasNoCodeAndNoChecksumAlgorithm)
{
    std::unique_ptr<NET_THREAD_COMMAND_PARAMS> command =
        std::make_unique<NET_THREAD_FILE_COMMAND_PARAMS>();
    auto* file = dynamic_cast<NET_THREAD_FILE_COMMAND_PARAMS*>(command.get());
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->code, NetCommandNone);
    EXPECT_EQ(file->checksumMode, 0);
    EXPECT_EQ(file->checksumValue, -1);
    EXPECT_TRUE(file->items.empty() && file->settings.empty() && file->firstPath.empty());
    EXPECT_EQ(file->userData.value, 0);
}

TEST(NetRecords, TheEventTypesAreDistinctFromEachOtherAndTheToolkits)
{
    const std::set<wxEventType> types = {orvEVT_NET_ACCOUNT_EVENT,
                                         orvEVT_NET_PROTOCOL_EVENT,
                                         orvEVT_NET_LOGGING_EVENT,
                                         orvEVT_NET_CANCEL,
                                         orvEVT_TREE,
                                         orvEVT_NET_PASSWORD_EVENT,
                                         orvEVT_NET_TREE_MENU_EVENT,
                                         wxEVT_NULL,
                                         wxEVT_IDLE,
                                         wxEVT_THREAD};
    EXPECT_EQ(types.size(), 10u);
}

} // namespace
