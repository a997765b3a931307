// A local folder and a served folder with sftp-server on pipes over the latter,
// for the pipeline's batches; the served folder is on this disk, so a batch is
// judged by comparing the two folders.
#pragma once

#include "Net/protocols/SftpPipeline.h"
#include "Net/protocols/SftpServerPipe.h"
#include "support/FolderTree.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

class SftpPipelineArea : public ::testing::Test
{
protected:
    SftpPipelineArea() : local_(dir_.File("local")), served_(dir_.File("served"))
    {
        // The server may run as another user, who must reach the served folder.
        ::chmod(dir_.Path().c_str(), 0755);
        ::mkdir(local_.c_str(), 0755);
        ::mkdir(served_.c_str(), 0755);
    }

    // Starts the server over the served folder and greets it.
    orv::SftpPipeline& Connect(SftpServerPipe::Options options = SftpServerPipe::Options())
    {
        pipeline_.reset();
        pipe_ = std::make_unique<SftpServerPipe>(served_, std::move(options));
        pipeline_ = std::make_unique<orv::SftpPipeline>(*pipe_);
        std::string failure;
        EXPECT_TRUE(pipeline_->Start(failure)) << failure;
        return *pipeline_;
    }

    static std::string Differences(const std::string& a, const std::string& b)
    {
        return RunProgram({"diff", "-r", "--no-dereference", a, b}).output;
    }

    // Every entry below folder, relative to it, folders with a trailing "/".
    static std::set<std::string> Entries(const std::string& folder, const std::string& below = "")
    {
        std::set<std::string> entries;
        for (const std::string& name : TempDir::Names(folder)) {
            const std::string path = folder + "/" + name;
            struct stat info;
            const bool isFolder = ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
            entries.insert(below + name + (isFolder ? "/" : ""));
            if (isFolder)
                for (const std::string& inner : Entries(path, below + name + "/"))
                    entries.insert(inner);
        }
        return entries;
    }

    TempDir dir_;
    std::string local_;
    std::string served_;
    std::unique_ptr<SftpServerPipe> pipe_;
    std::unique_ptr<orv::SftpPipeline> pipeline_;
};
