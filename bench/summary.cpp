/*
 * Reduces a list of measurements to its least, median and greatest value, and prints those three
 * as one line. An empty list gives all zeros.
 */
#include "bench/summary.h"

#include <algorithm>
#include <cstdio>

namespace bench {

Summary summarise(std::vector<double> values) {
    if (values.empty())
        return {};
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    // An even count averages the two middle values: for 3 5 8 10 the median is 6.5.
    const double median =
        values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return {values.front(), median, values.back()};
}

std::string describe(const Summary& summary, const char* unit) {
    char text[96];
    std::snprintf(text, sizeof text, "min %7.1f  median %7.1f  max %7.1f %s", summary.min,
                  summary.median, summary.max, unit);
    return text;
}

} // namespace bench
