/*
 * Hands window events to the stage in canvas coordinates and repaints the parts that changed. The
 * input handlers call refresh, which asks for the differences from the scene before and paints
 * them into the backing store. A timer drives the stage while something is held, and refresh stops
 * it again.
 */
#include "window/window.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace kavozel {
namespace {

constexpr int framesPerSecond = 8;

const std::map<int, Key> editingKeys = {
    {Qt::Key_Backspace, Key::backspace},
    {Qt::Key_Delete, Key::erase},
    {Qt::Key_Left, Key::left},
    {Qt::Key_Right, Key::right},
    {Qt::Key_Home, Key::home},
    {Qt::Key_End, Key::end},
    {Qt::Key_Tab, Key::tab},
    {Qt::Key_Backtab, Key::backTab},
};

}  // namespace

Window::Window(Stage& stage) : stage_(stage), store_(this) {
    setTitle("Kavo Zel Sales Illustration");
    const QSize natural(qRound(canvas.width), qRound(canvas.height));
    setMinimumSize(natural / 4);
    resize(natural.boundedTo(screen()->availableSize()));
    frames_.setInterval(1000 / framesPerSecond);
    frames_.callOnTimeout([this] {
        stage_.frame();
        refresh();
    });
}

void Window::exposeEvent(QExposeEvent*) { refresh(true); }

void Window::resizeEvent(QResizeEvent*) { refresh(true); }

void Window::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    stage_.press(onCanvas(*event));
    stage_.frame();
    // Started on every left press; the refresh below stops it at once if the press took hold of
    // nothing.
    frames_.start();
    refresh();
    QGuiApplication::inputMethod()->setVisible(stage_.focus() != nullptr);
}

void Window::mouseMoveEvent(QMouseEvent* event) {
    stage_.move(onCanvas(*event));
    // During a drag the cursor keeps its shape, whatever it passes over.
    if (!stage_.held()) showCursorAt(onCanvas(*event));
    refresh();
}

void Window::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    stage_.release(onCanvas(*event));
    // A lifted finger hovers over nothing.
    if (event->deviceType() == QInputDevice::DeviceType::TouchScreen) stage_.move(nowhere);
    showCursorAt(onCanvas(*event));
    refresh();
}

void Window::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        stage_.type(QGuiApplication::clipboard()->text().toStdString());
    } else if (const auto key = editingKeys.find(event->key()); key != editingKeys.end()) {
        stage_.key(key->second);
    } else {
        stage_.type(event->text().toStdString());
    }
    refresh();
}

bool Window::event(QEvent* event) {
    // A press may end here without a release, so the stage is told to let go.
    if (event->type() == QEvent::FocusOut || event->type() == QEvent::TouchCancel) {
        stage_.letGo();
        refresh();
    } else if (event->type() == QEvent::Leave && !stage_.held()) {
        stage_.move(nowhere);
        refresh();
    }
    return QWindow::event(event);
}

QTransform Window::toWindow() const {
    // The tighter side sets the scale, and the rest is split into margins. A canvas of 1000 by 500
    // in a window of 800 by 600 would get 0.8, with margins of 0 and 100.
    const double scale = std::min(width() / canvas.width, height() / canvas.height);
    return {scale,
            0,
            0,
            scale,
            std::floor((width() - scale * canvas.width) / 2),
            std::floor((height() - scale * canvas.height) / 2)};
}

Point Window::onCanvas(const QMouseEvent& event) const {
    const QPointF at = toWindow().inverted().map(event.position());
    return {at.x(), at.y()};
}

void Window::showCursorAt(Point at) {
    const Element* target = stage_.hit(at);
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (target && (target->takes == Takes::click || target->name == "thumb")) shape = Qt::PointingHandCursor;
    if (target && target->takes == Takes::type) shape = Qt::IBeamCursor;
    if (shape != cursor().shape()) setCursor(shape);
}

void Window::refresh(bool everything) {
    if (!stage_.held()) frames_.stop();
    // Leaves before the damage is asked for, so what changes while hidden is not yet noted as
    // shown.
    if (!isExposed()) return;
    const Scene scene = sceneOf(stage_.page());
    const QRect whole({}, size());
    std::vector<QRect> areas;
    for (const Rect& area : damage_.since(scene))
        areas.push_back(Painter::pixelsOf(area, toWindow()) & whole);
    // The damage is asked for above even when all is painted, since it has to take note of this
    // scene for the next call.
    if (everything || store_.size() != size()) {
        store_.resize(size());
        areas = {whole};
    }
    if (areas.empty()) return;

    QRegion region;
    for (const QRect& area : areas) region += area;
    store_.beginPaint(region);
    QPainter painter(store_.paintDevice());
    for (const QRect& area : areas) {
        painter.setTransform(toWindow());
        painter_.paint(painter, scene, area);
    }
    // The painter must be done with the device before the store ends its painting.
    painter.end();
    store_.endPaint();
    store_.flush(region);
}

}  // namespace kavozel
