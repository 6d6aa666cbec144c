#pragma once
// The full-screen animation window: a black frameless window covering the
// screen with the animation frame enlarged, a copy of the animation toolbar
// and the hint how to leave. It owns no animation logic: its buttons call the
// main window's handlers, its speed box writes into the main window's, and
// the main window's tick pushes every frame and frame caption into it.
// Closing it (Esc, Yes to "Exit?", or the main window closing) stops
// playback, and the editor shows sequence 1 again.

#include "animation/animation.h"
#include "editor/full_screen_layout.h"
#include "platform/picture_surface.h"
#include "platform/services.h"

#include <QImage>
#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

namespace tf {

class frmMainFullScreen : public QWidget {
    Q_OBJECT
public:
    // canvas: the main window's canvas, whose image each frame copies.
    frmMainFullScreen(Animation& animation, const PictureSurface& canvas, Services& services,
                      QWidget* parent = nullptr);
    ~frmMainFullScreen() override;

    // True from Form_Load until the window closes.
    bool fullScreenActive() const { return m_active; }

    // Lays the window out for its inner size and sets both speed boxes to "7".
    void Form_Load();
    void Form_Resize();

    // Called by the main window's tick.
    void updatePic();
    void updateFrameCurr(const QString& text);

    // The speed box of this window.
    void txtAnimSpeed_Change();
    void cmdAnimUp_Click();
    void cmdAnimDown_Click();

    // Esc closes the window; other keys do nothing.
    void Form_KeyDown(int keyCode);
    // A click on the window or on the toolbar panel: "Exit?".
    void Form_Click();

    // For the tests and the main window.
    QWidget* pic() const { return m_pic; }
    QWidget* pToolAnim() const { return m_pToolAnim; }
    QLineEdit* txtAnimSpeed() const { return m_txtAnimSpeed; }
    QLabel* animlblFrameCurr() const { return m_frameCurr; }
    QToolButton* button(const QString& objectName) const;
    const QImage& picImage() const { return m_picImage; }
    double scaleFactor() const { return m_surface.scale; }
    int exitHintY() const { return m_exitHintY; }
    int toolbarTop() const { return m_toolbarTop; }
    const BrandPlacement& brand() const { return m_brand; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar();
    // drawExitHint, placeToolbar and fitRenderSurface; false when the canvas
    // does not fit at all: the message is shown and the window then closes.
    bool layoutWindow();
    void Form_Unload();

    Animation& m_animation;
    const PictureSurface& m_canvas;
    Services& m_services;
    bool m_active = false;
    bool m_unloaded = false;
    // The picture did not fit: told once, the window closes without another layout.
    bool m_noRenderSurface = false;

    int m_exitHintY = 0;
    int m_toolbarTop = 0;
    BrandPlacement m_brand;
    RenderSurface m_surface;
    QImage m_picImage;

    QWidget* m_pic = nullptr;
    QWidget* m_pToolAnim = nullptr;
    QLineEdit* m_txtAnimSpeed = nullptr;
    QLabel* m_frameCurr = nullptr;
};

} // namespace tf
