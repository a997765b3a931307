// The folder pane's plain listing of a tree of files in folders of 100 files each:
// the walk alone and the walk shown in a folder view, against
// `find DIR -printf '%s %T@ %y\n'` on the same tree in the same run (all from the
// page cache), at 10,000 and 100,000 files to show the growth.
#include "Config/zdConfig.h"
#include "folderpane/DirTreeFrame.h"
#include "folderpane/model/FolderPaneListing.h"
#include "folderpane/zdxFolderPaneHost.h"
#include "folderview/CZDTreeCtrlEx.h"
#include "folderview/FolderViewOwner.h"
#include "support/ThemedToolkitReady.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

extern char** environ;

namespace {

constexpr int kFilesPerFolder = 100;

bool DisplayReady()
{
    return ThemedToolkitReady("zd_bench_folderpane",
                              [] { zdConfig::SetupPaths(wxString(), wxString()); });
}

// A private tree of files in folders of a hundred, removed at exit.
class Tree
{
public:
    explicit Tree(int files)
    {
        // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards. If
        // it fails, path_ stays empty and the loop below writes nothing.
        std::string pattern = (std::filesystem::temp_directory_path() / "zdbench-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
        for (int i = 0; i < files && !path_.empty(); ++i) {
            // File 1733 becomes d17/f1733.txt with 233 bytes; file 1000 becomes d10/f1000.bin and
            // is empty. The folder is made at its first file, so the indices must run upwards
            // without gaps.
            const std::string folder = path_ + "/d" + std::to_string(i / kFilesPerFolder);
            if (i % kFilesPerFolder == 0)
                std::filesystem::create_directory(folder);
            std::ofstream(folder + "/f" + std::to_string(i) + (i % 2 ? ".txt" : ".bin"))
                << std::string(static_cast<size_t>(i % 500), 'x');
        }
    }
    ~Tree()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

const Tree& TreeOf(int files)
{
    static std::map<int, std::unique_ptr<Tree>> trees;
    // A reference into the map: a new count inserts a null pointer here, and filling it below
    // stores the tree for later calls. The benchmark library may call a function several times
    // while it settles the iteration count, and those calls reuse the tree.
    std::unique_ptr<Tree>& tree = trees[files];
    if (!tree)
        tree = std::make_unique<Tree>(files);
    return *tree;
}

class NoHost : public zdxFolderPaneHost
{
public:
    bool HasFolderSession() const override { return true; }
    bool LoadFolderSide(int, const wxString&) override { return false; }
    void CloseFolderSide(int) override {}
    orvThemes::orvComboBox* CreateFolderBox(wxWindow*, int, int, PathHandler, PathHandler) override
    {
        return nullptr;
    }
    wxDropTarget* NewFolderDropTarget(int, int, PathHandler) override { return nullptr; }
    wxString LastUsedPath(int) override { return wxString(); }
    DirTreeFrame* GetDirFrm(int) override { return nullptr; }
};

class NoOwner : public FolderViewOwner
{
public:
    void OnRowToggled(int, directory_result_file_data*, bool) override {}
    void OnRowSelected(int, directory_result_file_data*) override {}
    void OnRowActivated(int, directory_result_file_data*) override {}
    void OnHeaderClick(int, int) override {}
    void OnViewClicked(int) override {}
    void OnLeftClick(int) override {}
    void OnRowMenu(int, directory_result_file_data*) override {}
    void OnRowsScrolled(int) override {}
    void OnHeaderRightClick(int) override {}
    void OnColumnResized(int, int, int, bool) override {}
    wxString CellText(const directory_result_file_data*, int, int) override { return wxString(); }
};

void BM_FolderPaneWalk(benchmark::State& state)
{
    const Tree& tree = TreeOf(static_cast<int>(state.range(0)));
    ListFolderPane(tree.Path()); // into the page cache
    size_t rows = 0;
    for (auto _ : state)
        rows = ListFolderPane(tree.Path()).size();
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_FolderPaneShown(benchmark::State& state)
{
    // Checked before any window is created and before a tree is built for nothing.
    if (!DisplayReady()) {
        state.SkipWithError("no display");
        return;
    }
    const Tree& tree = TreeOf(static_cast<int>(state.range(0)));
    // host and owner are handed to the pane and the view, so they are declared first and must
    // outlive the frame.
    NoHost host;
    NoOwner owner;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "pane", wxPoint(0, 0), wxSize(700, 800));
    auto* pane = new DirTreeFrame(host, 1, nullptr, frame, 1);
    pane->AttachView(new CZDTreeCtrlEx(pane, owner, 1, 1), 1);
    frame->Show();
    pane->SetFolderName(wxString::FromUTF8(tree.Path()), false);
    // The first load happens outside the timing, so the loop measures reloads of a pane that is
    // already filled.
    pane->LoadDirTree();
    for (auto _ : state) {
        pane->LoadDirTree();
        // Lets the window handle its pending events within the timed iteration, so the figure
        // covers more than the load call.
        wxYield();
    }
    state.counters["rows"] = pane->ListedCount();
    // Destroy() on a top-level window defers the deletion; the yield lets it happen while host and
    // owner still exist.
    frame->Destroy();
    wxYield();
}

void BM_FindPrintf(benchmark::State& state)
{
    const Tree& tree = TreeOf(static_cast<int>(state.range(0)));
    std::string path = tree.Path();
    // No shell is involved: find receives a backslash and an n, and turns them into a newline
    // itself. The strings are kept in an array because argv needs writable pointers that stay
    // valid through the loop.
    std::string args[] = {"find", path, "-printf", "%s %T@ %y\\n"};
    char* argv[] = {args[0].data(), args[1].data(), args[2].data(), args[3].data(), nullptr};
    for (auto _ : state) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        int status = 0;
        // pid is only meaningful when the spawn returns 0. Waiting inside the loop makes the wall
        // time cover find's whole run; its processor time belongs to the child, not to the
        // benchmark's thread.
        if (posix_spawnp(&pid, "find", &actions, nullptr, argv, environ) == 0)
            ::waitpid(pid, &status, 0);
        posix_spawn_file_actions_destroy(&actions);
    }
}

} // namespace

BENCHMARK(BM_FindPrintf)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FolderPaneWalk)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FolderPaneShown)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
