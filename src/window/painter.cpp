/*
 * Draws the part of a scene that lies behind a given block of device pixels. The block is first
 * mapped back to canvas units, so that shapes out of its reach can be skipped, and drawing starts
 * at the topmost shape that covers it with solid colour. From there shapes go on in scene order,
 * each as box, then strokes, then text. The same path serves a window's painter and a picture in
 * memory, while pixelsOf maps the other way, from canvas to device.
 */
#include "window/painter.hpp"

#include <QtMath>

namespace kavozel {
namespace {

QRectF toQt(const Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

QColor toQt(Colour colour) { return QColor::fromRgba(colour); }

// Whether nothing but the shape's plain fill shows in the area.
bool fills(const Shape& shape, const Rect& area) {
    // The extra 1 keeps the smoothed inner edge of the border out of the plain part.
    const double edge = shape.style->border ? shape.style->borderWidth + 1 : 0;
    const double corner = std::max(edge, shape.style->radius);
    const Rect& r = shape.rect;
    // The two rectangles form a cross that leaves out the rounded corners: 100 by 50 with radius
    // 10 and no border gives 80 by 50 and 100 by 30. An area that fits in neither alone counts as
    // not filled, which costs time but never a wrong picture.
    return Rect{r.x + corner, r.y + edge, r.width - 2 * corner, r.height - 2 * edge}.contains(area) ||
           Rect{r.x + edge, r.y + corner, r.width - 2 * edge, r.height - 2 * corner}.contains(area);
}

void paintShadow(QPainter& painter, const Shape& shape) {
    constexpr double step = 2;
    constexpr double drop = 6;
    painter.setBrush(Qt::NoBrush);
    // Draws rings 2 wide, from 6 inside the outline outwards, each fainter than the last. The
    // limit allows for the drop and the pen, so that the lowest ring stays within shadowReach of
    // the shape.
    for (double spread = -drop; spread < shadowReach - drop - step; spread += step) {
        const double fade = 1 - (spread + drop) / shadowReach;
        QColor colour = toQt(theme::colour::bar);
        colour.setAlphaF(static_cast<float>(0.2 * fade * fade * fade));
        painter.setPen(QPen(colour, step));
        const double radius = shape.style->radius + spread;
        painter.drawRoundedRect(toQt(shape.rect.moved(0, drop).grown(spread)), radius, radius);
    }
}

void paintBox(QPainter& painter, const Shape& shape, const Rect& area) {
    const Style& style = *shape.style;
    // Inside the plain fill no border, corner or shadow can show, so one rectangle is enough.
    if (fills(shape, area) || (style.radius == 0 && !style.border)) {
        if (shape.fill) painter.fillRect(toQt(shape.rect), toQt(shape.fill));
        return;
    }
    if (style.shadow) paintShadow(painter, shape);
    // Only at full opacity, since otherwise the border's colour would show through the inner fill.
    if (style.borderWidth > 1 && shape.opacity == 1) {
        // Two fills are several times quicker than one thick outline.
        painter.setPen(Qt::NoPen);
        painter.setBrush(toQt(style.border));
        painter.drawRoundedRect(toQt(shape.rect), style.radius, style.radius);
        painter.setBrush(toQt(shape.fill));
        // A radius of 12 with a border of 3 leaves 9, which keeps both curves about the same
        // centre.
        const double inner = style.radius - style.borderWidth;
        painter.drawRoundedRect(toQt(shape.rect.grown(-style.borderWidth)), inner, inner);
        return;
    }
    // Qt centres a pen on the outline, so moving in by half its width keeps the border inside the
    // shape.
    const double inset = style.border ? style.borderWidth / 2 : 0;
    painter.setPen(style.border ? QPen(toQt(style.border), style.borderWidth) : QPen(Qt::NoPen));
    painter.setBrush(toQt(shape.fill));
    painter.drawRoundedRect(toQt(shape.rect.grown(-inset)), style.radius - inset, style.radius - inset);
}

void paintStrokes(QPainter& painter, const Shape& shape) {
    QPen pen(toQt(shape.style->ink), shape.style->strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Qt counts dashes in pen widths: a pen 2 wide gets 3 on and 5 off, and the round caps then
    // lengthen each dash.
    if (shape.style->dashed) pen.setDashPattern({1.5, 2.5});
    painter.setPen(pen);
    for (const Stroke& stroke : shape.element->strokes) {
        QPolygonF line;
        for (const Point& point : stroke) {
            // Stroke points are relative to the shape's top left corner.
            line << QPointF(shape.rect.x + static_cast<double>(point.x),
                            shape.rect.y + static_cast<double>(point.y));
        }
        painter.drawPolyline(line);
    }
}

}  // namespace

void Painter::paint(QPainter& painter, const Scene& scene, const QRect& pixels) {
    const QTransform toDevice = painter.transform();
    // At a scale of 2, pixels 100 to 300 stand for canvas 50 to 150.
    const QRectF mapped = toDevice.inverted().mapRect(QRectF(pixels));
    const Rect area{mapped.x(), mapped.y(), mapped.width(), mapped.height()};
    // The clip and the margins are in device pixels, so the transform is put aside until they are
    // done.
    painter.resetTransform();
    painter.setClipRect(pixels);
    // Where the device is not of the canvas's shape, the margins stay dark.
    if (!canvas.contains(area)) {
        painter.setOpacity(1);
        const QRectF mappedCanvas = toDevice.mapRect(toQt(canvas));
        // Flooring leaves a partly covered last pixel to the margin, and the 0.01 keeps a rounding
        // error such as 799.9999 from losing a whole one.
        const QSize wholePixels(qFloor(mappedCanvas.width() + 0.01), qFloor(mappedCanvas.height() + 0.01));
        const QRect onCanvas = QRect(mappedCanvas.topLeft().toPoint(), wholePixels) & pixels;
        for (const QRect& margin : QRegion(pixels) - onCanvas)
            painter.fillRect(margin, toQt(theme::colour::bar));
        painter.setClipRect(onCanvas);
    }
    painter.setTransform(toDevice);
    painter.setRenderHint(QPainter::Antialiasing);

    // Nothing shows from behind the topmost shape that fills the area with solid colour.
    auto first = scene.begin();
    // The last match wins, because later shapes are painted over earlier ones. If none matches,
    // drawing starts at the first shape.
    for (auto shape = scene.begin(); shape != scene.end(); ++shape) {
        if (qAlpha(shape->fill) == 255 && shape->opacity == 1 && fills(*shape, area)) first = shape;
    }
    for (auto shape = first; shape != scene.end(); ++shape) {
        // Tests the reach and not the rectangle, as a shape can draw outside its own bounds, with
        // its shadow for one.
        if (!shape->reach().overlaps(area)) continue;
        painter.setOpacity(shape->opacity);
        if (shape->fill || shape->style->border) paintBox(painter, *shape, area);
        if (!shape->element->strokes.empty()) paintStrokes(painter, *shape);
        if (shape->style->ink) paintText(painter, *shape);
    }
}

void Painter::paintText(QPainter& painter, const Shape& shape) {
    const Element& element = *shape.element;
    if (!element.text.empty()) {
        painter.setPen(toQt(shape.style->ink));
        for (const QGlyphRun& run : typesetter_.set(element.text, *shape.style, shape.rect).glyphs) {
            painter.drawGlyphRun({shape.rect.x, shape.rect.y}, run);
        }
    }
    // Stands apart from the text, so that an empty field with the focus still shows its caret.
    if (element.focused) {
        const Rect caret{shape.rect.x + typesetter_.caretOffset(shape), shape.rect.y + 10, 2,
                         shape.rect.height - 20};
        painter.fillRect(toQt(caret), toQt(theme::colour::accent));
    }
}

QImage Painter::picture(const Scene& scene, double scale) {
    // A new QImage has undefined pixels, so the picture relies on the scene to cover the whole
    // canvas.
    QImage image(qRound(canvas.width * scale), qRound(canvas.height * scale), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paint(painter, scene, image.rect());
    // The painter has to let go of the image before it is handed back.
    painter.end();
    return image;
}

QRect Painter::pixelsOf(const Rect& area, const QTransform& toDevice) {
    // A pixel more, for smoothed edges and glyphs that lean out.
    return toDevice.mapRect(toQt(area)).toAlignedRect().adjusted(-1, -1, 1, 1);
}

}  // namespace kavozel
