/*
 * Walks the first picture's pixels and stops at the first whose grey differs by more than 48;
 * exactly 48 still passes.
 */
#include "support/pictures.hpp"

#include <cstdlib>

namespace kavozel {

bool alike(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 48) return false;
        }
    }
    return true;
}

}  // namespace kavozel
