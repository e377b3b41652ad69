#pragma once

#include <functional>
#include <string>

namespace bench {

// What a benchmark compares between the program and the bare window, and how it reports it.
struct Comparison {
    std::string title; // "start to first frame"
    std::string unit;  // "ms"
    double aim;        // the largest ratio of the medians that meets the goal
    std::string key;   // the last line's first word, for the table: "start_ms"
};

// Measures the program and the bare window alternately, runs times each, and prints min,
// median and max of each, the ratio of the medians against the aim, and as the last line
// "<key> program=<median> bare=<median> ratio=<ratio>".
void compareWithBareWindow(const Comparison& comparison, int runs,
                           const std::function<double()>& measureProgram,
                           const std::function<double()>& measureBare);

} // namespace bench
