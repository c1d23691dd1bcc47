#pragma once
// Runs a program's benchmarks and keeps each one's time per iteration, so the figures printed
// at the end (ratios against a baseline) come from this same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

class BenchFigures {
 public:
  BenchFigures(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Reporter reporter(seconds_, counters_);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
  }
  // Seconds per iteration of the benchmark, or 0 when it did not run (filtered out).
  double seconds(const std::string& name) const {
    auto it = seconds_.find(name);
    return it == seconds_.end() ? 0 : it->second;
  }
  bool ran(const std::string& name) const { return seconds(name) > 0; }
  // A counter the benchmark reported, from the same run as its fastest time; 0 when none.
  double counter(const std::string& name, const std::string& counterName) const {
    auto it = counters_.find(name);
    if (it == counters_.end()) return 0;
    auto c = it->second.find(counterName);
    return c == it->second.end() ? 0 : c->second;
  }

 private:
  class Reporter : public benchmark::ConsoleReporter {
   public:
    // Plain text, so the figure lines printed after it start their own line.
    Reporter(std::map<std::string, double>& out, std::map<std::string, std::map<std::string, double>>& counters)
        : ConsoleReporter(OO_None), out_(out), counters_(counters) {}
    void ReportRuns(const std::vector<Run>& runs) override {
      // Of repeated runs the fastest counts: on a shared machine the others carry its load.
      for (const Run& run : runs)
        if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
          const double perIteration = run.real_accumulated_time / double(run.iterations);
          const auto& name = run.run_name;
          const std::string key = name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
          auto [it, first] = out_.try_emplace(key, perIteration);
          if (!first && perIteration >= it->second) continue;
          it->second = perIteration;
          auto& kept = counters_[key];
          kept.clear();
          for (const auto& [counterName, counter] : run.counters) kept[counterName] = counter.value;
        }
      // Repeated, the summary lines are enough to read.
      std::vector<Run> shown;
      for (const Run& run : runs)
        if (run.run_type == Run::RT_Aggregate || run.repetitions <= 1) shown.push_back(run);
      ConsoleReporter::ReportRuns(shown);
    }

   private:
    std::map<std::string, double>& out_;
    std::map<std::string, std::map<std::string, double>>& counters_;
  };
  std::map<std::string, double> seconds_;
  std::map<std::string, std::map<std::string, double>> counters_;
};
