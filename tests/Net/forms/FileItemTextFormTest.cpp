#include "Net/forms/FileItemTextForm.h"

#include "common/HexString.h"

#include <gtest/gtest.h>

namespace {

using namespace orv;

FileItem FilledItem()
{
    FileItem item;
    item.name = wxString::FromUTF8("r\xc3\xa9sum\xc3\xa9|v2.txt");
    item.dateText = "30/06/2015";
    item.typeText = "File";
    item.accountId = "6A1C0B5E-2D47-4F3A-9B8E-0C11D2E3F405";
    item.localFolder = "/tmp/l";
    item.localPath = "/tmp/l/x";
    item.remoteFolder = "/home/u";
    item.remotePath = "/home/u/x";
    item.url = "sftp://h/home/u/x";
    item.extraText = "extra";
    item.size = 5000000000LL;
    item.permissions = 644;
    item.date = wxDateTime(30, wxDateTime::Jun, 2015, 14, 5, 9);
    item.type = FileItemTypeLinkDirectory;
    item.isFolderPath = true;
    item.processed = true;
    item.mergeMark = true;
    item.keep = false;
    item.checksum = "ABCDEF";
    return item;
}

TEST(FileItemTextForm, AnEntryWithADateAndDefaultsWritesTheKnownLine)
{
    FileItem item;
    item.date = wxDateTime(30, wxDateTime::Jun, 2015, 14, 5, 9);
    wxString text;
    ToString(item, text);
    EXPECT_EQ(text, "||||||||||0|0|" + ToHexString("2015-06-30T14:05:09") +
                        "|FileItemTypeFile|false|false|false|false|false|false|true|");
}

TEST(FileItemTextForm, EveryWrittenFieldReadsBack)
{
    const FileItem item = FilledItem();
    wxString text;
    ToString(item, text);
    FileItem read;
    FromString(read, text);
    wxString again;
    ToString(read, again);
    EXPECT_EQ(again, text);
    EXPECT_EQ(read.name, item.name);
    EXPECT_EQ(read.size, item.size);
    EXPECT_EQ(read.date, item.date);
    EXPECT_EQ(read.type, item.type);
    EXPECT_FALSE(read.keep);
    EXPECT_EQ(read.checksum, "ABCDEF");
}

TEST(FileItemTextForm, MissingOrUnreadableFieldsKeepTheTargetsValues)
{
    FileItem target = FilledItem();
    const FileItem before = target;
    FromString(target, "ID|" + ToHexString("/p") + "|||||||||||" + ToHexString("not a date") +
                           "|NoSuchType|true|");
    EXPECT_EQ(target.accountId, "ID");
    EXPECT_EQ(target.remotePath, "/p");
    EXPECT_EQ(target.name, "");
    EXPECT_EQ(target.size, 0);
    EXPECT_EQ(target.date, before.date);
    EXPECT_EQ(target.type, before.type);
    EXPECT_TRUE(target.isFolderPath);
    EXPECT_EQ(target.isNewFolder, before.isNewFolder);
    EXPECT_EQ(target.checksum, before.checksum);
}

TEST(FileItemTextForm, ABarInTheAccountIdShiftsTheFields)
{
    FileItem item;
    item.accountId = "a|b";
    item.name = "n";
    wxString text;
    ToString(item, text);
    FileItem read;
    FromString(read, text);
    EXPECT_EQ(read.accountId, "a");
    EXPECT_NE(read.name, "n");
}

TEST(FileItemTextForm, AnInvalidDateWritesAnEmptyFieldAndReadsAsUnchanged)
{
    FileItem item;
    wxString text;
    ToString(item, text);
    FileItem read = FilledItem();
    FromString(read, text);
    EXPECT_EQ(read.date, FilledItem().date);
}

} // namespace
