#pragma once
// Shows the canvas image at its pixel size, never scaled.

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

    // Right button: the canvas's pop-up menu.
    std::function<void(const QPoint& globalPos)> onContextMenu;

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QImage m_image;
};

} // namespace tf
