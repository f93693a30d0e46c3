// Runs the media benchmarks, then sets each of our libraries' figures beside the frame copy F and beside each peer
// that did the same work: a benchmark "group/Name" is one of ours when Name is a library's, a peer otherwise.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kOurs[] = {"Rastel", "Bildam", "Sonter"};
constexpr std::string_view kFrameCopy = "copy/memcpy";  // what F is
constexpr std::string_view kMedian = "median";

bool is_ours(std::string_view name) {
    for (const std::string_view library : kOurs) {
        if (name == library) return true;
    }
    return false;
}

// Remembers the CPU time of each benchmark: its median where it ran several times, else its only run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool is_median = run.run_type == Run::RT_Aggregate && run.aggregate_name == kMedian;
            const std::string& name = run.run_name.function_name;
            if (is_median || (run.run_type == Run::RT_Iteration && run.repetitions <= 1))
                seconds_[name] = run.GetAdjustedCPUTime();
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto frame_copy = seconds_.find(std::string(kFrameCopy));
        std::printf("\nOur time beside F (one memcpy of a 1024 x 768 16-bit frame) and beside each peer, by median CPU "
                    "time:\n");
        for (const auto& [group, members] : groups()) {
            for (const auto& [ours, time] : members) {
                if (!is_ours(ours)) continue;
                std::printf("  %-12s %-7s", group.c_str(), ours.c_str());
                if (frame_copy != seconds_.end()) std::printf("  %6.2f F", time / frame_copy->second);
                for (const auto& [peer, peer_time] : members) {
                    if (!is_ours(peer)) std::printf("  %5.2f x %s", time / peer_time, peer.c_str());
                }
                std::printf("\n");
            }
        }
    }

private:
    using Members = std::map<std::string, double>;  // by the name after the slash

    std::map<std::string, Members> groups() const {
        std::map<std::string, Members> groups;
        for (const auto& [name, time] : seconds_) {
            const auto slash = name.find('/');
            if (slash == std::string::npos) continue;
            groups[name.substr(0, slash)][name.substr(slash + 1)] = time;
        }
        return groups;
    }

    std::map<std::string, double> seconds_;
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
