#pragma once

#include <QImage>
#include <QPainter>

#include "window/typesetter.hpp"

namespace kavozel {

class Painter {
public:
    // Paints what a scene has within one area of the device; the painter maps the canvas onto it.
    void paint(QPainter& painter, const Scene& scene, const QRect& pixels);
    QImage picture(const Scene& scene, double scale = 1);

    // The pixels that an area of the canvas touches.
    static QRect pixelsOf(const Rect& area, const QTransform& toDevice);

    Typesetter& typesetter() { return typesetter_; }

private:
    void paintText(QPainter& painter, const Shape& shape);

    Typesetter typesetter_;
};

}  // namespace kavozel
