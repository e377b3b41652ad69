#include "tests/e2e/sway_desktop.h"

#include "tests/support/command.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>

namespace e2e {
namespace {

// What one of sway's tools printed; nothing when it failed.
QByteArray runSwayTool(const QString& program, const QStringList& arguments) {
    const CommandResult tool = runCommand(program, arguments);
    if (tool.exitCode != 0) {
        ADD_FAILURE() << program.toStdString() << ": " << tool.errors.toStdString();
        return {};
    }
    return tool.output;
}

QJsonDocument swayReply(const char* type) {
    return QJsonDocument::fromJson(
        runSwayTool(QStringLiteral("swaymsg"), {"--raw", "--type", QString::fromLatin1(type)}));
}

// Sway's own boxes, {"x": .., "y": .., "width": .., "height": ..}.
QRect box(const QJsonValue& value) {
    const QJsonObject object = value.toObject();
    return QRect(object["x"].toInt(), object["y"].toInt(), object["width"].toInt(),
                 object["height"].toInt());
}

// A window's node in sway's tree, searched depth first through tiled and floating nodes.
std::optional<QJsonObject> findWindow(const QJsonObject& node, qint64 processId,
                                      const QString& title) {
    if (node["pid"].toInteger() == processId && node["name"].toString() == title &&
        node["visible"].toBool())
        return node;
    for (const char* children : {"nodes", "floating_nodes"})
        for (const QJsonValue& child : node[children].toArray())
            if (auto found = findWindow(child.toObject(), processId, title))
                return found;
    return std::nullopt;
}

// As sway draws its scene: each edge of a box on the output's nearest pixel.
QRect onTheOutput(const QRect& layout, double scale) {
    const auto at = [scale](int units) { return static_cast<int>(std::lround(units * scale)); };
    return QRect(
        QPoint(at(layout.left()), at(layout.top())),
        QPoint(at(layout.left() + layout.width()) - 1, at(layout.top() + layout.height()) - 1));
}

} // namespace

double swayOutputScale() {
    const QJsonArray outputs = swayReply("get_outputs").array();
    if (outputs.size() != 1) {
        ADD_FAILURE() << "sway has " << outputs.size() << " outputs";
        return 1;
    }
    return outputs.first()["scale"].toDouble();
}

// The window's rectangle holds its borders too; window_rect is the client area within it.
std::optional<QRect> swayWindow(qint64 processId, const QString& title) {
    const std::optional<QJsonObject> window =
        findWindow(swayReply("get_tree").object(), processId, title);
    if (!window)
        return std::nullopt;
    const QRect client = box((*window)["window_rect"]).translated(box((*window)["rect"]).topLeft());
    return onTheOutput(client, swayOutputScale());
}

// grim writes the picture to its standard output, as a PPM image, the quickest to write.
QImage swayScreenshot() {
    QImage picture =
        QImage::fromData(runSwayTool(QStringLiteral("grim"), {"-t", "ppm", "-"}), "PPM");
    if (picture.isNull())
        ADD_FAILURE() << "grim gave no picture";
    return picture.convertToFormat(QImage::Format_RGB32);
}

} // namespace e2e
