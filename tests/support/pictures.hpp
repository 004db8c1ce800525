#pragma once

#include <QImage>

namespace kavozel {

// Whether two pictures differ by no more than the smoothing of their edges.
bool alike(const QImage& a, const QImage& b);

}  // namespace kavozel
