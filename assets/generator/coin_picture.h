#pragma once

#include <QImage>
#include <QString>

// One face of a gold coin, 138 x 138 pixels (times `scale`), transparent outside its disc.
namespace generator {

QImage drawCoin(int scale, const QString& fontFamily);

} // namespace generator
