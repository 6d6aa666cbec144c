#include "editor/frm_main_full_screen.h"

#include "animation/anim_speed.h"
#include "editor/anim_toolbar.h"
#include "platform/rounding.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPainter>
#include <QScreen>
#include <QToolButton>

#include <algorithm>

namespace tf {

namespace {

const QString kExitHint = QStringLiteral("Press ESC to EXIT");
const QString kBrandWord = QStringLiteral("TACTIFORM");
constexpr int kEscape = 27;

SurfaceFont hintFont(double points = 12) {
    SurfaceFont f;
    f.name = QStringLiteral("Arial");
    f.size = points;
    f.bold = true;
    return f;
}

// Shows the enlarged frame; a click on it does not ask to exit.
class FramePicture : public QWidget {
public:
    FramePicture(const QImage& image, QWidget* parent) : QWidget(parent), m_image(image) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (m_image.isNull()) {
            p.fillRect(rect(), Qt::black);
            return;
        }
        p.drawImage(0, 0, m_image);
    }
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }

private:
    const QImage& m_image;
};

// The toolbar panel: a click on it (not on one of its controls) asks to exit.
class ToolbarPanel : public QWidget {
public:
    ToolbarPanel(std::function<void()> onClick, QWidget* parent)
        : QWidget(parent), m_onClick(std::move(onClick)) {
        setAutoFillBackground(true);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        e->accept();
        m_onClick();
    }

private:
    std::function<void()> m_onClick;
};

} // namespace

frmMainFullScreen::frmMainFullScreen(Animation& animation, const PictureSurface& canvas,
                                     Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_animation(animation),
      m_canvas(canvas), m_services(services) {
    setObjectName(QStringLiteral("frmMainFullScreen"));
    setWindowTitle(QStringLiteral("Tactiform"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    m_pic = new FramePicture(m_picImage, this);
    m_pic->setObjectName(QStringLiteral("pic"));
    buildToolbar();
}

frmMainFullScreen::~frmMainFullScreen() = default;

void frmMainFullScreen::buildToolbar() {
    m_pToolAnim = new ToolbarPanel([this] { Form_Click(); }, this);
    m_pToolAnim->setObjectName(QStringLiteral("pToolAnim"));
    // The panel keeps the desktop's colours on the black window.
    QPalette panelColours = QGuiApplication::palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText}) {
        panelColours.setColor(role, QGuiApplication::palette().color(role));
    }
    m_pToolAnim->setPalette(panelColours);
    const AnimToolbar t = buildAnimToolbar(m_pToolAnim, AnimToolbarKind::FullScreen);
    connectPlaybackButtons(t, this, m_animation);
    connect(t.cmdAnimUp, &QToolButton::clicked, this, [this] { cmdAnimUp_Click(); });
    connect(t.cmdAnimDown, &QToolButton::clicked, this, [this] { cmdAnimDown_Click(); });
    m_txtAnimSpeed = t.txtAnimSpeed;
    connect(m_txtAnimSpeed, &QLineEdit::textChanged, this, [this] { txtAnimSpeed_Change(); });
    m_frameCurr = t.animlblFrameCurr;
    // Esc typed in the speed box does nothing; a click on the caption does
    // not ask to exit.
    m_txtAnimSpeed->installEventFilter(this);
    m_frameCurr->installEventFilter(this);
}

QToolButton* frmMainFullScreen::button(const QString& objectName) const {
    return m_pToolAnim->findChild<QToolButton*>(objectName);
}

bool frmMainFullScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_txtAnimSpeed && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        return true;
    }
    if (watched == m_frameCurr && event->type() == QEvent::MouseButtonPress) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmMainFullScreen::Form_Load() {
    m_active = true;
    // The window covers the screen it is on.
    if (QScreen* s = screen() != nullptr ? screen() : QGuiApplication::primaryScreen()) {
        setGeometry(s->geometry());
    }
    const bool fits = layoutWindow();
    m_txtAnimSpeed->setText(QStringLiteral("7"));
    if (!fits) {
        QMetaObject::invokeMethod(
            this, [this] { close(); }, Qt::QueuedConnection);
    }
}

void frmMainFullScreen::Form_Resize() {
    // A window whose picture did not fit has said so once and is closing.
    if (m_noRenderSurface) {
        return;
    }
    if (!layoutWindow()) {
        QMetaObject::invokeMethod(
            this, [this] { close(); }, Qt::QueuedConnection);
        return;
    }
    update();
    updatePic();
}

bool frmMainFullScreen::layoutWindow() {
    const int innerWidth = width();
    const int innerHeight = height();
    // drawExitHint
    const QFontMetricsF hint(toQFont(hintFont()));
    m_exitHintY = exitHintTop(innerHeight, hint.height());
    // placeToolbar, with the brand word in both margins
    const QPoint at = toolbarPlace(innerWidth, innerHeight, m_exitHintY, m_pToolAnim->size());
    m_toolbarTop = at.y();
    m_pToolAnim->move(at);
    m_brand = placeBrandWord(innerWidth, at, m_pToolAnim->size(), [](double points) {
        const QFontMetricsF m(toQFont(hintFont(points)));
        return QSizeF(m.horizontalAdvance(kBrandWord), m.height());
    });
    // fitRenderSurface
    m_surface =
        fitRenderSurface(innerWidth, m_toolbarTop, QSize(m_canvas.width(), m_canvas.height()));
    if (!m_surface.fits) {
        m_noRenderSurface = true;
        showMessage(m_services, QStringLiteral("Can't create render surface."), MsgIcon::Critical,
                    MsgButtons::Ok, kProgramTitle);
        return false;
    }
    m_pic->setGeometry(m_surface.rect);
    return true;
}

void frmMainFullScreen::updatePic() {
    if (m_surface.oneToOne) {
        m_picImage = m_canvas.image();
    } else {
        m_picImage = stretchFrame(m_canvas.image(), m_pic->size());
    }
    m_pic->update();
}

void frmMainFullScreen::updateFrameCurr(const QString& text) {
    m_frameCurr->setText(text);
}

void frmMainFullScreen::txtAnimSpeed_Change() {
    int v = 3;
    if (const std::optional<int> typed = speedValue(m_txtAnimSpeed->text())) {
        v = *typed;
    } else {
        m_txtAnimSpeed->setText(QStringLiteral("3")); // runs this handler once more
    }
    m_animation.setTxtAnimSpeed(QString::number(v));
}

void frmMainFullScreen::cmdAnimUp_Click() {
    m_animation.cmdAnimUp_Click();
    const int v = std::min(roundHalfEven(speedNumber(m_txtAnimSpeed->text())) + 1, 9);
    m_txtAnimSpeed->setText(QString::number(v));
}

void frmMainFullScreen::cmdAnimDown_Click() {
    m_animation.cmdAnimDown_Click();
    const int v = std::max(roundHalfEven(speedNumber(m_txtAnimSpeed->text())) - 1, 1);
    m_txtAnimSpeed->setText(QString::number(v));
}

void frmMainFullScreen::Form_KeyDown(int keyCode) {
    if (keyCode == kEscape) {
        close();
    }
}

void frmMainFullScreen::Form_Click() {
    if (showMessage(m_services, QStringLiteral("Exit?"), MsgIcon::None, MsgButtons::YesNo,
                    kProgramTitle) == MsgAnswer::Yes) {
        close();
    }
}

void frmMainFullScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    // The thin frame of a window without a caption bar.
    p.setPen(QColor(90, 90, 90));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setPen(Qt::white);
    p.setFont(toQFont(hintFont()));
    const QFontMetricsF hint(p.font());
    p.drawText(QPointF(10, m_exitHintY + hint.ascent()), kExitHint);
    if (m_brand.shown) {
        p.setFont(toQFont(hintFont(m_brand.points)));
        const double ascent = QFontMetricsF(p.font()).ascent();
        p.drawText(QPointF(m_brand.leftX, m_brand.y + ascent), kBrandWord);
        p.drawText(QPointF(m_brand.rightX, m_brand.y + ascent), kBrandWord);
    }
}

void frmMainFullScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_active) {
        Form_Resize();
    }
}

void frmMainFullScreen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Form_KeyDown(kEscape);
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmMainFullScreen::mousePressEvent(QMouseEvent* event) {
    event->accept();
    Form_Click();
}

void frmMainFullScreen::closeEvent(QCloseEvent* event) {
    if (!m_unloaded) {
        Form_Unload();
    }
    event->accept();
}

void frmMainFullScreen::Form_Unload() {
    m_unloaded = true;
    m_active = false;
    m_animation.cmdAnimStop_Click();
}

} // namespace tf
