// Runs the media benchmarks, then sets each of our libraries' figures beside the frame copy F and beside each peer
// that did the same work: a benchmark "group/Name" is one of ours when Name is a library's, a peer otherwise.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kOurs[] = {"Rastel", "Bildam", "Sonter"};
constexpr std::string_view kFrameCopy = "copy/memcpy";  // what F is
constexpr std::string_view kMedian = "median";
constexpr std::string_view kFrameCounter = "F";  // a benchmark's own measure of itself in F

bool is_ours(std::string_view name) {
    for (const std::string_view library : kOurs) {
        if (name == library) return true;
    }
    return false;
}

// Remembers the cost of each benchmark, from its median where it ran several times, else from its only run: its
// counter F where it measures one, else its time in that of the frame copy benchmark.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool is_median = run.run_type == Run::RT_Aggregate && run.aggregate_name == kMedian;
            if (!is_median && !(run.run_type == Run::RT_Iteration && run.repetitions <= 1)) continue;
            const auto frames = run.counters.find(std::string(kFrameCounter));
            Cost& cost = costs_[run.run_name.function_name];
            // A benchmark that times itself leaves out what it does beside the work, which its CPU time counts.
            const bool timed_by_itself = !run.run_name.time_type.empty();
            cost.seconds = timed_by_itself ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
            if (frames != run.counters.end()) cost.frames = frames->second.value;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nOur cost in F (one memcpy of a 1024 x 768 16-bit frame), and beside each peer's:\n");
        for (const auto& [group, members] : groups()) {
            for (const auto& [ours, cost] : members) {
                if (!is_ours(ours)) continue;
                std::printf("  %-14s %-7s", group.c_str(), ours.c_str());
                if (const auto frames = in_frames(cost)) std::printf("  %6.2f F", *frames);
                for (const auto& [peer, peer_cost] : members) {
                    if (!is_ours(peer)) std::printf("  %5.2f x %s", ratio(cost, peer_cost), peer.c_str());
                }
                std::printf("\n");
            }
        }
    }

private:
    struct Cost {
        double seconds = 0;
        std::optional<double> frames;
    };
    using Members = std::map<std::string, Cost>;  // by the name after the slash

    std::optional<double> in_frames(const Cost& cost) const {
        if (cost.frames) return cost.frames;
        const auto frame_copy = costs_.find(std::string(kFrameCopy));
        if (frame_copy == costs_.end()) return std::nullopt;
        return cost.seconds / frame_copy->second.seconds;
    }

    static double ratio(const Cost& ours, const Cost& peer) {
        return ours.frames && peer.frames ? *ours.frames / *peer.frames : ours.seconds / peer.seconds;
    }

    std::map<std::string, Members> groups() const {
        std::map<std::string, Members> groups;
        for (const auto& [name, cost] : costs_) {
            const auto slash = name.find('/');
            if (slash == std::string::npos) continue;
            groups[name.substr(0, slash)][name.substr(slash + 1)] = cost;
        }
        return groups;
    }

    std::map<std::string, Cost> costs_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
