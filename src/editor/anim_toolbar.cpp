#include "editor/anim_toolbar.h"

#include "animation/animation.h"
#include "editor/anim_toolbar_icons.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

namespace tf {

namespace {

constexpr int kTwipsPerPixel = 15;

QRect twips(int left, int top, int width, int height) {
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
            height / kTwipsPerPixel};
}

QToolButton* pictureButton(QWidget* panel, const char* name, AnimIcon icon, const QRect& r,
                           const QString& tip) {
    auto* b = new QToolButton(panel);
    b->setObjectName(QString::fromLatin1(name));
    const bool arrow = icon == AnimIcon::Up || icon == AnimIcon::Down;
    b->setIcon(animToolbarIcon(icon, panel->palette().color(QPalette::ButtonText)));
    b->setIconSize(arrow ? QSize(11, 11) : QSize(16, 16));
    b->setGeometry(r);
    b->setToolTip(tip);
    return b;
}

} // namespace

AnimToolbar buildAnimToolbar(QWidget* panel, AnimToolbarKind kind) {
    const bool full = kind == AnimToolbarKind::FullScreen;
    panel->resize(full ? twips(0, 0, 4980, 600).size() : twips(0, 0, 4980, 585).size());
    const int buttonHeight = full ? 420 : 375;
    const struct {
        const char* name;
        AnimIcon icon;
        int left;
        const char* tip;
    } play[] = {{"cmdAnimFirst", AnimIcon::First, 45, "First"},
                {"cmdAnimPrev", AnimIcon::Prev, 510, "Previous"},
                {"cmdAnimPlay", AnimIcon::Play, 975, "Play"},
                {"cmdAnimPause", AnimIcon::Pause, 1440, "Pause"},
                {"cmdAnimStop", AnimIcon::Stop, 1905, "Stop"},
                {"cmdAnimNext", AnimIcon::Next, 2370, "Next"},
                {"cmdAnimLast", AnimIcon::Last, 2835, "Last"}};
    AnimToolbar t;
    for (std::size_t i = 0; i < t.buttons.size(); ++i) {
        t.buttons[i] = pictureButton(panel, play[i].name, play[i].icon,
                                     twips(play[i].left, 60, 450, buttonHeight),
                                     QString::fromLatin1(play[i].tip));
    }
    t.txtAnimSpeed = new QLineEdit(QStringLiteral("1"), panel);
    t.txtAnimSpeed->setObjectName(QStringLiteral("txtAnimSpeed"));
    t.txtAnimSpeed->setGeometry(twips(3360, 60, 255, 375));
    t.txtAnimSpeed->setAlignment(Qt::AlignCenter);
    t.txtAnimSpeed->setTextMargins(0, 0, 0, 0);
    t.txtAnimSpeed->setToolTip(QStringLiteral("Speed: 1 (slow) to 9 (fast)"));
    t.cmdAnimUp = pictureButton(panel, "cmdAnimUp", AnimIcon::Up, twips(3615, 30, 225, 225),
                                QStringLiteral("Faster"));
    t.cmdAnimDown = pictureButton(panel, "cmdAnimDown", AnimIcon::Down, twips(3615, 270, 225, 225),
                                  QStringLiteral("Slower"));
    t.animCheckLoop = pictureButton(panel, "animCheckLoop", AnimIcon::Loop,
                                    full ? twips(3885, 60, 405, 420) : twips(3855, 60, 315, 375),
                                    QStringLiteral("Loop"));
    t.animCheckLoop->setCheckable(true);
    t.animlblFrameCurr = new QLabel(QStringLiteral("0/0"), panel);
    t.animlblFrameCurr->setObjectName(QStringLiteral("animlblFrameCurr"));
    // In the full-screen copy the loop box is wider and would cover the
    // caption's first characters: the caption starts after it.
    t.animlblFrameCurr->setGeometry(full ? QRect(287, 11, 45, 19) : twips(4170, 120, 750, 285));
    return t;
}

void connectPlaybackButtons(const AnimToolbar& toolbar, QObject* context, Animation& animation) {
    void (Animation::*handlers[])() = {
        &Animation::cmdAnimFirst_Click, &Animation::cmdAnimPrev_Click,
        &Animation::cmdAnimPlay_Click,  &Animation::cmdAnimPause_Click,
        &Animation::cmdAnimStop_Click,  &Animation::cmdAnimNext_Click,
        &Animation::cmdAnimLast_Click};
    for (std::size_t i = 0; i < toolbar.buttons.size(); ++i) {
        QObject::connect(toolbar.buttons[i], &QToolButton::clicked, context,
                         [&animation, h = handlers[i]] { (animation.*h)(); });
    }
    QObject::connect(toolbar.animCheckLoop, &QToolButton::clicked, context,
                     [&animation] { animation.animCheckLoop_Click(); });
}

} // namespace tf
