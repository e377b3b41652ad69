/*
 * Reads the number files: readRecords turns every line that is neither empty nor led by '#' into a
 * vector of doubles, and the two public readers turn each record into a ring, readIndexedRings
 * first taking the record's leading number as the prefecture index.
 */
#include "assets/data_file.h"

#include <QFile>
#include <QTextStream>

#include <stdexcept>

namespace assets {
namespace {

std::vector<std::vector<double>> readRecords(const QString& path) {
    QFile file(path);
    // A file that cannot be opened throws std::runtime_error naming the path.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        throw std::runtime_error("cannot read " + path.toStdString());
    }
    std::vector<std::vector<double>> records;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith('#')) {
            continue;
        }
        std::vector<double> numbers;
        for (const QString& field : line.split(' ', Qt::SkipEmptyParts)) {
            numbers.push_back(field.toDouble());
        }
        records.push_back(std::move(numbers));
    }
    return records;
}

QPolygonF ringFrom(const std::vector<double>& numbers, std::size_t first) {
    QPolygonF ring;
    // Numbers are taken in pairs from `first`, and an odd number left over is dropped: 1 2 3 4 5
    // gives (1,2) and (3,4).
    for (std::size_t i = first; i + 1 < numbers.size(); i += 2) {
        ring << QPointF(numbers[i], numbers[i + 1]);
    }
    return ring;
}

} // namespace

std::vector<QPolygonF> readRings(const QString& path) {
    std::vector<QPolygonF> rings;
    for (const auto& record : readRecords(path)) {
        rings.push_back(ringFrom(record, 0));
    }
    return rings;
}

std::vector<IndexedRing> readIndexedRings(const QString& path) {
    std::vector<IndexedRing> rings;
    for (const auto& record : readRecords(path)) {
        // A record with no numbers makes at(0) throw std::out_of_range; the cast truncates the
        // index towards zero.
        rings.push_back({static_cast<int>(record.at(0)), ringFrom(record, 1)});
    }
    return rings;
}

} // namespace assets
