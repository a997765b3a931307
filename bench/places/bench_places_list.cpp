// The Places list's listing of one folder of 20,000 files into the shown list, against
// `ls -l` of the same folder in the same run (both from the page cache).
#include "Config/zdConfig.h"
#include "places/model/PlaceListing.h"
#include "places/placeListCtrl.h"
#include "platform/Process.h"
#include "support/ThemedToolkitReady.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kFiles = 20000;

bool DisplayReady()
{
    return ThemedToolkitReady("zd_bench_places",
                              [] { zdConfig::SetupPaths(wxString(), wxString()); });
}

// A private folder of files named and sized differently, removed at exit.
class Folder
{
public:
    // mkdtemp replaces the X's in pattern itself, so pattern then holds the real name. If it
    // fails, path_ stays empty, no file is written and the benchmarks skip. File 3001, for
    // example, is file3001.cpp (3001 % 4 = 1) and holds one byte (3001 % 3000).
    explicit Folder(int files)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zdbench-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
        for (int i = 0; i < files && !path_.empty(); ++i) {
            const char* ext[] = {".txt", ".cpp", ".log", ""};
            std::ofstream(path_ + "/file" + std::to_string(i) + ext[i % 4])
                << std::string(static_cast<size_t>(i % 3000), 'x');
        }
    }
    ~Folder()
    {
        // With an error_code, remove_all reports file system errors there instead of throwing,
        // which would end the program from a destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

const Folder& TwentyThousand()
{
    // Made on first use and shared by the three benchmarks, so they list the same files;
    // destroyed, and so removed, at normal exit.
    static const Folder folder(kFiles);
    return folder;
}

void BM_PlacesListing(benchmark::State& state)
{
    // The display is tested first, so without one the files are not written by this test.
    if (!DisplayReady() || TwentyThousand().Path().empty()) {
        state.SkipWithError("no display or no folder");
        return;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "places", wxPoint(0, 0), wxSize(600, 800));
    auto* list = new placeListCtrl(frame, wxID_ANY, wxPoint(0, 0), wxSize(580, 780));
    list->SetColumn();
    frame->Show();
    const wxString folder = wxString::FromUTF8(TwentyThousand().Path());
    list->ListingDirectory(folder, "", false); // warms the page cache and the icons
    for (auto _ : state) {
        list->ListingDirectory(folder, "", false);
        // Idle handling is inside the timed loop, so work the control leaves for idle time is
        // counted too.
        wxTheApp->ProcessIdle();
        benchmark::DoNotOptimize(list->GetItemCount());
    }
    state.counters["rows"] = list->GetItemCount();
    // Destroying the frame also destroys its child list, so the row count is read before this. A
    // top-level window is deleted later, in idle processing, hence the ProcessIdle call that
    // follows.
    frame->Destroy();
    wxTheApp->ProcessIdle();
}

// The listing alone, without the list control.
void BM_PlacesRows(benchmark::State& state)
{
    if (!DisplayReady() || TwentyThousand().Path().empty()) {
        state.SkipWithError("no display or no folder");
        return;
    }
    const wxString folder = wxString::FromUTF8(TwentyThousand().Path());
    for (auto _ : state)
        benchmark::DoNotOptimize(ListPlaceFolder(folder, ""));
}

// Needs no display. The time includes starting the process and collecting its output.
void BM_LsLong(benchmark::State& state)
{
    if (TwentyThousand().Path().empty()) {
        state.SkipWithError("no folder");
        return;
    }
    for (auto _ : state) {
        const zdPlatform::ProcessOutput out =
            zdPlatform::RunProcess({"/bin/ls", "-l", TwentyThousand().Path()});
        benchmark::DoNotOptimize(out.out.size());
    }
}

} // namespace

BENCHMARK(BM_PlacesListing)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlacesRows)->Iterations(3)->Unit(benchmark::kMillisecond);
// ls works in its own process, so compare it by elapsed time; the CPU time covers this process
// only.
BENCHMARK(BM_LsLong)->Iterations(3)->Unit(benchmark::kMillisecond);
