/*
 * Runs the two measurements in turn, runs times each, summarises each series with summarise and
 * prints both, then the ratio of their medians against the comparison's aim, and last a line keyed
 * for the table of all benchmarks.
 */
#include "bench/comparison.h"

#include "bench/summary.h"

#include <cstdio>
#include <vector>

namespace bench {

void compareWithBareWindow(const Comparison& comparison, int runs,
                           const std::function<double()>& measureProgram,
                           const std::function<double()>& measureBare) {
    std::vector<double> program;
    std::vector<double> bare;
    // Program and bare window take turns each run, so a slow spell of the machine falls on both
    // series alike.
    for (int run = 0; run < runs; ++run) {
        program.push_back(measureProgram());
        bare.push_back(measureBare());
    }
    const Summary ofProgram = summarise(program);
    const Summary ofBare = summarise(bare);
    // Only medians enter the ratio: a program median of 66 MiB against a bare one of 60 MiB gives
    // 1.10, which just meets an aim of 1.1.
    const double ratio = ofProgram.median / ofBare.median;
    const char* unit = comparison.unit.c_str();
    std::printf("%s over %d starts each\n", comparison.title.c_str(), runs);
    std::printf("  program      %s\n", describe(ofProgram, unit).c_str());
    std::printf("  bare window  %s\n", describe(ofBare, unit).c_str());
    std::printf("  program / bare window, medians: %.2f (aim: %.2f or less)\n", ratio,
                comparison.aim);
    std::printf("%s program=%.1f bare=%.1f ratio=%.2f\n", comparison.key.c_str(), ofProgram.median,
                ofBare.median, ratio);
}

} // namespace bench
