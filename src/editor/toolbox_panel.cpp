#include "editor/toolbox_panel.h"

#include "editor/toolbox.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QToolButton>

#include <algorithm>

namespace tf {

namespace {

const char* const kTooltips[ToolboxPanel::kButtons] = {
    "Line",
    "Line",
    "Line",
    "Line",
    "Line",
    "-",
    "-",
    "Text",
    "Shadow-click and move mouse and click to finish.",
    "Delete",
    "Color for text,line which replace default color."};

constexpr int kButtonLeft = 3;
constexpr int kButtonTop = 19;
constexpr int kButtonStep = 22;
constexpr int kButtonSize = 20;
constexpr int kPanelWidth = 26;
constexpr int kPanelHeight = kButtonTop + kButtonStep * ToolboxPanel::kButtons + 1;

} // namespace

ToolboxPanel::ToolboxPanel(Toolbox& toolbox, QWidget* parent) : QFrame(parent), m_toolbox(toolbox) {
    setObjectName(QStringLiteral("pToolbox"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    setFixedSize(kPanelWidth, kPanelHeight);
    setCursor(Qt::SizeAllCursor); // the strip above the buttons moves the toolbox

    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("cmdToolBox1Close"));
    m_close->setText(QStringLiteral("x"));
    m_close->setToolTip(QStringLiteral("Close"));
    m_close->setGeometry(kPanelWidth - 15, 2, 13, 13);
    m_close->setCursor(Qt::ArrowCursor);
    m_close->setFocusPolicy(Qt::NoFocus);
    connect(m_close, &QToolButton::clicked, this, &ToolboxPanel::cmdToolBox1Close_Click);

    for (int i = 0; i < kButtons; ++i) {
        auto* b = new QLabel(this);
        b->setObjectName(QStringLiteral("Picture1_%1").arg(i));
        b->setGeometry(kButtonLeft, kButtonTop + kButtonStep * i, kButtonSize, kButtonSize);
        b->setToolTip(QString::fromLatin1(kTooltips[i]));
        b->setCursor(Qt::ArrowCursor);
        b->installEventFilter(this);
        m_buttons[static_cast<std::size_t>(i)] = b;
    }
}

void ToolboxPanel::paintButton(int index, const QImage& icon) {
    if (index >= 0 && index < kButtons) {
        m_buttons[static_cast<std::size_t>(index)]->setPixmap(QPixmap::fromImage(icon));
    }
}

void ToolboxPanel::cmdToolBox1Close_Click() {
    hide();
}

bool ToolboxPanel::eventFilter(QObject* watched, QEvent* event) {
    const auto isButton = [this](QObject* o) {
        return std::find(m_buttons.begin(), m_buttons.end(), o) != m_buttons.end();
    };
    const auto leftButton = [event] {
        return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    };
    if (event->type() == QEvent::MouseButtonDblClick && isButton(watched) && leftButton()) {
        // A double click is one click and then the double-click event: the
        // release that ends it is no second click.
        m_releaseEndsDoubleClick = true;
    }
    if (event->type() == QEvent::MouseButtonRelease && isButton(watched) && leftButton()) {
        if (m_releaseEndsDoubleClick) {
            m_releaseEndsDoubleClick = false;
            return true;
        }
        auto* b = static_cast<QLabel*>(watched);
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (b->rect().contains(mouse->position().toPoint())) {
            const auto at = std::find(m_buttons.begin(), m_buttons.end(), b);
            m_toolbox.Picture1_Click(static_cast<int>(at - m_buttons.begin()));
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void ToolboxPanel::mousePressEvent(QMouseEvent* event) {
    m_dragFrom = event->position().toPoint();
}

void ToolboxPanel::mouseMoveEvent(QMouseEvent* event) {
    if ((event->buttons() & Qt::LeftButton) == 0 || parentWidget() == nullptr) {
        return;
    }
    // Moves with the pointer, kept inside the window.
    QPoint to = pos() + event->position().toPoint() - m_dragFrom;
    const QSize room = parentWidget()->size() - size();
    to.setX(std::clamp(to.x(), 0, std::max(0, room.width())));
    to.setY(std::clamp(to.y(), 0, std::max(0, room.height())));
    move(to);
}

} // namespace tf
