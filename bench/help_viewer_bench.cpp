// meridex-bench-help: how long the help viewer holds the program's one thread to show a topic,
// in process on Qt's offscreen platform. Each figure is one whole request as the main window
// makes it (the file read and parsed, the page made, laid out to its end and painted) in a new
// viewer: nothing else runs on the thread meanwhile, so it is the longest the window's ticking
// can be held up by help.
//
//   ShowHelpTopic/<n>   n = 0: the program's own contents page (MERDX21.HLP beside the
//                       benchmark's build); 1.. : the hostile files of
//                       tests/doubles/hostile_help_files.h, each just under MaxHelpFileBytes.
//   HelpTopicAgain/<n>  the same files with the viewer open and its file read: F1 asks for a
//                       topic again (context 101), and only the page is made, laid out and painted.

#include <QApplication>
#include <QTextBrowser>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include "tests/doubles/hostile_help_files.h"
#include "platform/ui/services/internal/help_viewer.h"

namespace {

std::string BuildDirectory()
{
    const char* directory = std::getenv("MERIDEX_BUILD_DIR");
    return directory != nullptr && *directory != '\0' ? directory : ".";
}

class ScratchFile {
public:
    explicit ScratchFile(const std::string& text)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "help-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            return;
        Directory = pattern;
        Path = Directory + "/" + std::string(HelpFileName);
        std::ofstream(Path, std::ios::binary) << text;
    }
    ~ScratchFile()
    {
        std::error_code ignored;
        if (!Directory.empty())
            std::filesystem::remove_all(Directory, ignored);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    std::string Directory;
    std::string Path;
};

// The help file of a benchmark's argument: 0 the program's own, n the hostile kind n - 1.
class BenchmarkHelpFile {
public:
    explicit BenchmarkHelpFile(const benchmark::State& state)
        : Kind(static_cast<std::size_t>(state.range(0)))
    {
        if (Kind > 0)
            Hostile.emplace(HostileHelpFile(HostileHelpKinds[Kind - 1]));
    }
    std::string Path() const { return Hostile ? Hostile->Path : BuildDirectory() + "/" + std::string(HelpFileName); }
    std::string Label() const { return Kind == 0 ? "the program's contents" : std::string(HostileHelpKinds[Kind - 1]); }

private:
    std::size_t Kind;
    std::optional<ScratchFile> Hostile;
};

// The whole page laid out and painted, not only what the first screen needs.
void LayOutAndPaint(HelpViewer& viewer, benchmark::State& state)
{
    for (QTextBrowser* page : viewer.findChildren<QTextBrowser*>())
        benchmark::DoNotOptimize(page->document()->size());
    benchmark::DoNotOptimize(viewer.grab());
    state.counters["PageCharacters"] = static_cast<double>(viewer.PageText().size());
}

// The viewer's contents page shown, laid out and painted; false (the benchmark skipped, saying
// why) when the file cannot be shown.
bool ShowContents(HelpViewer& viewer, const std::string& path, benchmark::State& state)
{
    if (!viewer.ShowContents()) {
        state.SkipWithError(("the help file could not be shown: " + path).c_str());
        return false;
    }
    viewer.show();
    LayOutAndPaint(viewer, state);
    return true;
}

void ShowHelpTopic(benchmark::State& state)
{
    const BenchmarkHelpFile file(state);
    const std::string path = file.Path();
    state.SetLabel(file.Label());
    for (auto _ : state) {
        HelpViewer viewer(path);
        if (!ShowContents(viewer, path, state))
            return;
    }
}
BENCHMARK(ShowHelpTopic)->DenseRange(0, static_cast<int>(HostileHelpKinds.size()))->Unit(benchmark::kMillisecond)->Iterations(3);

// The configuration dialog's F1 with the viewer open: the topic asked for again.
constexpr uint32_t ConfigurationContext = 101;

void HelpTopicAgain(benchmark::State& state)
{
    const BenchmarkHelpFile file(state);
    const std::string path = file.Path();
    state.SetLabel(file.Label());
    HelpViewer viewer(path);
    if (!ShowContents(viewer, path, state))
        return;
    for (auto _ : state) {
        viewer.ShowContext(ConfigurationContext);
        LayOutAndPaint(viewer, state);
    }
}
BENCHMARK(HelpTopicAgain)->DenseRange(0, static_cast<int>(HostileHelpKinds.size()))->Unit(benchmark::kMillisecond)->Iterations(3);

}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
