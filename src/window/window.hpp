#pragma once

#include <QBackingStore>
#include <QTimer>
#include <QWindow>

#include "display/stage.hpp"
#include "window/painter.hpp"

namespace kavozel {

// Shows a stage, scaled to fit, and hands it the mouse, touch and keys. Qt turns touches into
// mouse events. Painting follows each input at once; an idle window does nothing.
class Window : public QWindow {
public:
    explicit Window(Stage& stage);

protected:
    void exposeEvent(QExposeEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    QTransform toWindow() const;
    Point onCanvas(const QMouseEvent& event) const;
    void showCursorAt(Point at);
    void refresh(bool everything = false);

    Stage& stage_;
    QBackingStore store_;
    Painter painter_;
    Damage damage_;
    QTimer frames_;
};

}  // namespace kavozel
