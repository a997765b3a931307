// Archive sides on real archives (Python's zipfile, tar czf) for the folder session's
// tests: packing and extracting with the real tools, the archive's listing, the
// differences diff -rq --no-dereference finds, a folder's manifest, and a step run under
// a file-size limit.
#pragma once

#include "comparewindow/model/FolderArchiveSides.h"
#include "files/ArchiveKinds.h"
#include "folders/FolderEngineFixture.h"
#include "platform/Process.h"
#include "support/ProgramOutput.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

// A tool's output lines joined, each ending in a line feed.
inline std::string Lines(const zdPlatform::ProcessOutput& run)
{
    std::string lines;
    for (const std::string& line : run.out)
        lines += line + "\n";
    return lines;
}

inline void RunOk(const std::vector<std::string>& argv)
{
    const zdPlatform::ProcessOutput run = zdPlatform::RunProcess(argv);
    ASSERT_EQ(run.exitStatus, 0) << argv[0] << " " << argv[1] << ": "
                                 << (run.err.empty() ? "" : run.err.back());
}

// The lines diff -rq --no-dereference gives for two folders ("" when they are equal).
inline std::string Differences(const std::string& a, const std::string& b)
{
    const zdPlatform::ProcessOutput run =
        zdPlatform::RunProcess({"/usr/bin/diff", "-rq", "--no-dereference", a, b});
    return run.exitStatus == 0 || run.exitStatus == 1 ? Lines(run) : "<diff failed>";
}

// Every entry below root: type, mode, size, time, link target, path; then each file's
// sha256sum.
inline std::string Manifest(const std::string& root)
{
    return ProgramOutput({"sh", "-c",
                          "cd \"$1\" && find . -printf '%y %m %s %T@ %l %p\\n' | sort && "
                          "find . -type f -print0 | sort -z | xargs -0r sha256sum",
                          "sh", root});
}

struct Kind
{
    const char* name;
    uint64_t type;
    const char* suffix;
};

const Kind kKinds[] = {{"zip", ZD_ARCHIVE_ZIP, ".zip"}, {"targz", ZD_ARCHIVE_TAR_GZ, ".tar.gz"}};

// Runs step with files limited to bytes (SIGXFSZ ignored, so a write past it fails).
inline void UnderFileSizeLimit(rlim_t bytes, const std::function<void()>& step)
{
    struct rlimit old;
    ::getrlimit(RLIMIT_FSIZE, &old);
    struct rlimit tiny = old;
    tiny.rlim_cur = bytes;
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    step();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
}

class ArchiveSides : public ::testing::TestWithParam<Kind>
{
protected:
    void SetUp() override { ::mkdir(run.c_str(), 0700); }

    // Packs the contents of folder into the archive (entries relative to folder).
    void Pack(const std::string& folder, const std::string& archive)
    {
        if (GetParam().type == ZD_ARCHIVE_ZIP)
            RunOk({"/usr/bin/python3", "-c",
                   "import os,sys,zipfile\n"
                   "root=os.fsencode(sys.argv[1])\n"
                   "with zipfile.ZipFile(sys.argv[2],'w') as z:\n"
                   "  for d,subs,files in os.walk(root):\n"
                   "    for n in sorted(subs+files):\n"
                   "      p=os.path.join(d,n)\n"
                   "      z.write(p,os.fsdecode(os.path.relpath(p,root)))\n",
                   folder, archive});
        else
            RunOk({"/usr/bin/tar", "czf", archive, "-C", folder, "."});
    }
    // One more member, name holding data, written into the archive in place.
    void AddMember(const std::string& archive, const std::string& name, const std::string& data)
    {
        if (GetParam().type == ZD_ARCHIVE_ZIP)
            RunOk({"/usr/bin/python3", "-c",
                   "import sys,zipfile\n"
                   "zipfile.ZipFile(sys.argv[1],'a').writestr(sys.argv[2],sys.argv[3])\n",
                   archive, name, data});
        else
            RunOk({"/usr/bin/python3", "-c",
                   "import io,os,sys,tarfile\n"
                   "old=tarfile.open(sys.argv[1])\n"
                   "with tarfile.open(sys.argv[1]+'.new','w:gz') as t:\n"
                   "  for m in old.getmembers(): t.addfile(m, old.extractfile(m))\n"
                   "  d=sys.argv[3].encode(); i=tarfile.TarInfo(sys.argv[2]); i.size=len(d)\n"
                   "  t.addfile(i, io.BytesIO(d))\n"
                   "os.replace(sys.argv[1]+'.new', sys.argv[1])\n",
                   archive, name, data});
    }
    void Extract(const std::string& archive, const std::string& folder)
    {
        ::mkdir(folder.c_str(), 0755);
        if (GetParam().type == ZD_ARCHIVE_ZIP)
            RunOk({"/usr/bin/python3", "-m", "zipfile", "-e", archive, folder});
        else
            RunOk({"/usr/bin/tar", "-xzf", archive, "-C", folder});
    }
    std::string Archive(const std::string& name) { return dir.File(name + GetParam().suffix); }
    // A repack on a full disk fails naming the archive, which keeps the bytes it had
    // before the run with nothing left beside it; the changes stay, so the next repack
    // writes them.
    void ExpectAFullDiskRepackKeepsTheArchiveAndTheChanges(const std::string& archive,
                                                           const std::string& before)
    {
        wxString failures;
        bool packed = true;
        UnderFileSizeLimit(64, [&] { packed = sides.AddToArchive(failures); });
        EXPECT_FALSE(packed);
        EXPECT_NE(failures.Find(PathText(archive)), wxNOT_FOUND) << failures;
        EXPECT_EQ(TempDir::ReadFile(archive), before);
        EXPECT_EQ(TempDir::Names(dir.Path()).count("b" + std::string(GetParam().suffix)), 1u);
        failures.clear();
        EXPECT_TRUE(sides.AddToArchive(failures)) << failures;
    }
    // The archive's entry names, sorted, each once per entry ("./" and a folder's "/"
    // dropped), as Python reads them.
    std::string Listing(const std::string& archive)
    {
        return Lines(zdPlatform::RunProcess(
            {"/usr/bin/python3", "-c",
             "import sys,tarfile,zipfile\n"
             "a=sys.argv[1]\n"
             "n=zipfile.ZipFile(a).namelist() if zipfile.is_zipfile(a) else "
             "tarfile.open(a).getnames()\n"
             "n=[x[2:] if x.startswith('./') else x for x in n]\n"
             "print('\\n'.join(sorted(x.rstrip('/') for x in n if x not in ('.','./'))))\n",
             archive}));
    }
    // Every entry in the archive's order, one a line: its name ("./" and the root
    // dropped, a folder's "/" kept) and its data, as Python reads them.
    std::string Entries(const std::string& archive)
    {
        return Lines(zdPlatform::RunProcess(
            {"/usr/bin/python3", "-c",
             "import sys,tarfile,zipfile\n"
             "a=sys.argv[1]\n"
             "if zipfile.is_zipfile(a):\n"
             "  z=zipfile.ZipFile(a)\n"
             "  e=[(i.filename,z.read(i)) for i in z.infolist()]\n"
             "else:\n"
             "  t=tarfile.open(a)\n"
             "  e=[(m.name+('/' if m.isdir() else ''),\n"
             "      t.extractfile(m).read() if m.isfile() else b'') for m in t.getmembers()]\n"
             "for n,d in e:\n"
             "  n=n[2:] if n.startswith('./') else n\n"
             "  if n not in ('','/'): print(n,repr(d.decode('latin-1')))\n",
             archive}));
    }
    // The paths below folder, sorted, as the listing gives them.
    static std::string Paths(const std::string& folder)
    {
        return Lines(zdPlatform::RunProcess(
            {"/usr/bin/python3", "-c",
             "import os,sys\n"
             "r=sys.argv[1]\n"
             "p=[os.path.relpath(os.path.join(d,n),r) for d,s,f in os.walk(r) for n in s+f]\n"
             "print('\\n'.join(sorted(p)))\n",
             folder}));
    }

    TempDir dir;
    std::string run = dir.File("run");
    SessionScratch scratch{PathText(run)};
    FolderArchiveSides sides{
        [this](int side, UnpackKind kind) { return scratch.UnpackFolder(side, kind); }, 0};
};
