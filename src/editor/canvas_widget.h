#pragma once
// Shows the canvas image at its pixel size, never scaled, and turns the
// window system's mouse and key events into the canvas handlers' arguments.

#include <QImage>
#include <QWidget>

#include <functional>

namespace tf {

class CanvasWidget : public QWidget {
    Q_OBJECT
public:
    explicit CanvasWidget(QWidget* parent = nullptr);

    // Takes a shallow copy of the image and repaints; the widget takes its size.
    void showImage(const QImage& image);
    const QImage& shownImage() const { return m_image; }

    // Mouse handlers: button 1 left, 2 right, 4 middle (on a move the buttons
    // held, as a mask); shift the modifier mask 1 Shift, 2 Ctrl, 4 Alt; x and
    // y canvas pixels (outside the canvas while a button is held).
    using MouseHandler = std::function<void(int button, int shift, float x, float y)>;
    MouseHandler onMouseDown;
    MouseHandler onMouseMove;
    MouseHandler onMouseUp;
    // Key-down: the key code as the earlier program knew it (Esc 27).
    std::function<void(int keyCode, int shift)> onKeyDown;

    static int buttonOf(Qt::MouseButton button);
    static int buttonMaskOf(Qt::MouseButtons buttons);
    static int shiftMaskOf(Qt::KeyboardModifiers modifiers);
    static int keyCodeOf(int qtKey);

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QImage m_image;
};

} // namespace tf
