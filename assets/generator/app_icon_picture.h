#pragma once

#include <QImage>
#include <QPolygonF>

#include <vector>

// The program's icon for desktop menus and launchers: the islands of Japan in red on a
// transparent ground, drawn afresh from the outlines at each size, smooth at the edges.
namespace generator {

// `islands` lie in a square of kAppIconOutlineSquare units; the icon is `size` pixels square.
constexpr double kAppIconOutlineSquare = 512;

QImage drawAppIcon(const std::vector<QPolygonF>& islands, int size);

} // namespace generator
