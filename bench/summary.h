#pragma once

#include <string>
#include <vector>

namespace bench {

struct Summary {
    double min = 0;
    double median = 0;
    double max = 0;
};

Summary summarise(std::vector<double> values);

// "min 12.3  median 14.5  max 20.1 ms"
std::string describe(const Summary& summary, const char* unit = "ms");

} // namespace bench
