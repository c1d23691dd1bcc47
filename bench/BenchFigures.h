#pragma once
// Runs a program's benchmarks and keeps each one's time per iteration, so the figures printed
// at the end (ratios against a baseline) come from this same run.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class BenchFigures {
 public:
  BenchFigures(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Reporter reporter(seconds_);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
  }
  // Seconds per iteration of the benchmark, or 0 when it did not run (filtered out).
  double seconds(const std::string& name) const {
    auto it = seconds_.find(name);
    return it == seconds_.end() ? 0 : it->second;
  }
  bool ran(const std::string& name) const { return seconds(name) > 0; }

 private:
  class Reporter : public benchmark::ConsoleReporter {
   public:
    // Plain text, so the figure lines printed after it start their own line.
    explicit Reporter(std::map<std::string, double>& out) : ConsoleReporter(OO_None), out_(out) {}
    void ReportRuns(const std::vector<Run>& runs) override {
      for (const Run& run : runs)
        if (run.run_type == Run::RT_Iteration && run.iterations > 0)
          out_[run.benchmark_name()] = run.real_accumulated_time / double(run.iterations);
      ConsoleReporter::ReportRuns(runs);
    }

   private:
    std::map<std::string, double>& out_;
  };
  std::map<std::string, double> seconds_;
};
