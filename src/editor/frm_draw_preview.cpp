#include "editor/frm_draw_preview.h"

#include "editor/print_commands.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

namespace tf {

namespace {

// Places are the window's design in twips, 15 to a pixel.
QRect twips(int left, int top, int width, int height) {
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// The button pictures: a magnifier with a minus or a plus, and a printer.
QIcon magnifier(bool plus) {
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.setBrush(QColor(210, 230, 250));
    p.drawEllipse(QRectF(2, 2, 11, 11));
    p.setPen(QPen(QColor(40, 40, 40), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, 12), QPointF(17.5, 17.5));
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(QPointF(5, 7.5), QPointF(10, 7.5));
    if (plus) {
        p.drawLine(QPointF(7.5, 5), QPointF(7.5, 10));
    }
    return QIcon(pm);
}

QIcon printerPicture() {
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.5, 1.5, 9, 6)); // paper in
    p.setBrush(QColor(150, 150, 160));
    p.drawRoundedRect(QRectF(1.5, 7.5, 17, 7), 1.5, 1.5); // body
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.5, 12.5, 9, 6)); // paper out
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.drawLine(QPointF(7, 15), QPointF(13, 15));
    return QIcon(pm);
}

QIcon closePicture() {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(170, 30, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 4), QPointF(12, 12));
    p.drawLine(QPointF(12, 4), QPointF(4, 12));
    return QIcon(pm);
}

} // namespace

// PicZ: the application-workspace coloured viewport that shows the chosen
// zoom copy at the scroll bars' offset.
class frmDrawPreview::Viewport : public QWidget {
public:
    Viewport(PrintPreview& preview, QWidget* parent) : QWidget(parent), m_preview(preview) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Dark));
        if (const PictureSurface* picture = m_preview.shownPicture()) {
            p.drawImage(m_preview.pictureOffset(), picture->image());
        }
    }

private:
    PrintPreview& m_preview;
};

frmDrawPreview::frmDrawPreview(PrintCommands& commands, Services& services, QWidget* parent)
    : QDialog(parent), m_commands(commands),
      m_preview(PrintPreview::Source{
                    [&commands] { return commands.PageCtn(); },
                    [&commands](PictureSurface& target, int page) {
                        commands.makePrintPreviewPage(target, page);
                    },
                    commands.pageSizeTwips(),
                    [](bool on) {
                        if (on) {
                            QApplication::setOverrideCursor(Qt::WaitCursor);
                        } else {
                            QApplication::restoreOverrideCursor();
                        }
                    },
                    [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }},
                services) {
    setWindowTitle(QStringLiteral("Print preview"));
    setObjectName(QStringLiteral("frmDrawPreview"));
    setFixedSize(9780 / 15, 6435 / 15);

    const auto pictureButton = [this](const char* name, const QIcon& icon, const QString& tip,
                                      const QRect& r) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(icon);
        b->setIconSize(QSize(20, 20));
        b->setToolTip(tip);
        b->setGeometry(r);
        return b;
    };
    m_cmdZoomOut = pictureButton("cmdZoomOut", magnifier(false), QStringLiteral("Zoom out"),
                                 twips(210, 60, 405, 405));
    m_cmdZoomIn = pictureButton("cmdZoomIn", magnifier(true), QStringLiteral("Zoom in"),
                                twips(630, 60, 405, 405));
    m_cboScale = new QComboBox(this);
    m_cboScale->setObjectName(QStringLiteral("cboScale"));
    m_cboScale->setGeometry(twips(1050, 60, 855, 405));
    m_cboScale->addItems(PrintPreview::scaleEntries());
    auto* percent = new QLabel(QStringLiteral("%"), this);
    percent->setObjectName(QStringLiteral("lblPercent"));
    percent->setGeometry(twips(1950, 120, 300, 285));

    m_cmdPrevPage = pictureButton("cmdPrevPage", QIcon(), QStringLiteral("Prev page"),
                                  twips(2730, 60, 345, 405));
    m_cmdPrevPage->setText(QStringLiteral("<"));
    m_cmdNextPage = pictureButton("cmdNextPage", QIcon(), QStringLiteral("Next page"),
                                  twips(3090, 60, 345, 405));
    m_cmdNextPage->setText(QStringLiteral(">"));
    m_cboPageNo = new QComboBox(this);
    m_cboPageNo->setObjectName(QStringLiteral("cboPageNo"));
    m_cboPageNo->setGeometry(twips(3450, 60, 825, 405));
    m_lblTotalPages = new QLabel(this);
    m_lblTotalPages->setObjectName(QStringLiteral("lblTotalPages"));
    m_lblTotalPages->setGeometry(twips(4350, 120, 1875, 285));

    m_cmdPrint = pictureButton("cmdPrint", printerPicture(), QStringLiteral("Print"),
                               twips(7170, 30, 405, 405));
    m_cmdClose = new QPushButton(closePicture(), QStringLiteral("Close"), this);
    m_cmdClose->setObjectName(QStringLiteral("cmdClose"));
    m_cmdClose->setGeometry(twips(8310, 30, 1005, 405));
    m_cmdClose->setAutoDefault(false);

    m_picZ = new Viewport(m_preview, this);
    m_picZ->setObjectName(QStringLiteral("PicZ"));
    m_picZ->setGeometry(twips(60, 720, 9345, 5325));
    m_vScroll = new QScrollBar(Qt::Vertical, this);
    m_vScroll->setObjectName(QStringLiteral("VScroll1"));
    m_vScroll->setGeometry(twips(9420, 720, 270, 5295));
    m_hScroll = new QScrollBar(Qt::Horizontal, this);
    m_hScroll->setObjectName(QStringLiteral("HScroll1"));
    m_hScroll->setGeometry(twips(60, 6060, 9345, 255));
    m_preview.setViewport(m_picZ->size());

    connect(m_cmdZoomOut, &QToolButton::clicked, this, [this] {
        m_preview.cmdZoomOut_Click();
        sync();
    });
    connect(m_cmdZoomIn, &QToolButton::clicked, this, [this] {
        m_preview.cmdZoomIn_Click();
        sync();
    });
    connect(m_cmdPrevPage, &QToolButton::clicked, this, [this] {
        m_preview.cmdPrevPage_Click();
        sync();
    });
    connect(m_cmdNextPage, &QToolButton::clicked, this, [this] {
        m_preview.cmdNextPage_Click();
        sync();
    });
    connect(m_cboScale, &QComboBox::activated, this, [this](int index) {
        m_preview.chooseScale(index);
        sync();
    });
    connect(m_cboPageNo, &QComboBox::activated, this, [this](int index) {
        m_preview.choosePage(index);
        sync();
    });
    // The picture follows the thumb while it is dragged.
    connect(m_hScroll, &QScrollBar::valueChanged, this, [this](int value) {
        m_preview.HScroll1_Change(value);
        m_picZ->update();
    });
    connect(m_vScroll, &QScrollBar::valueChanged, this, [this](int value) {
        m_preview.VScroll1_Change(value);
        m_picZ->update();
    });
    connect(m_cmdPrint, &QToolButton::clicked, this, [this] {
        m_commands.printRequested = true;
        accept();
    });
    connect(m_cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

frmDrawPreview::~frmDrawPreview() = default;

QWidget* frmDrawPreview::picZ() const {
    return m_picZ;
}

void frmDrawPreview::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        // Built once the window stands, so that it shows while the pages are laid out.
        QTimer::singleShot(0, this, [this] { Form_Load(); });
    }
}

void frmDrawPreview::Form_Load() {
    m_loaded = true;
    m_lblTotalPages->setText(QStringLiteral("of total %1 pages").arg(m_commands.PageCtn()));
    m_preview.Form_Load();
    sync();
}

void frmDrawPreview::sync() {
    if (m_syncing) {
        return;
    }
    m_syncing = true;
    m_lblTotalPages->setText(m_preview.totalPagesText());
    if (m_cboPageNo->count() != m_preview.pageEntries().size()) {
        m_cboPageNo->clear();
        m_cboPageNo->addItems(m_preview.pageEntries());
    }
    m_cboPageNo->setCurrentIndex(m_preview.pageIndex());
    m_cboScale->setCurrentIndex(m_preview.scaleListIndex());
    m_cmdPrevPage->setEnabled(m_preview.prevPageEnabled());
    m_cmdNextPage->setEnabled(m_preview.nextPageEnabled());
    m_cmdZoomIn->setEnabled(m_preview.zoomInEnabled());
    m_cmdZoomOut->setEnabled(m_preview.zoomOutEnabled());

    const auto setRange = [](QScrollBar* bar, const ScrollRange& r) {
        bar->setRange(0, r.maximum);
        bar->setSingleStep(r.smallStep);
        bar->setPageStep(r.largeStep);
    };
    setRange(m_hScroll, m_preview.hScroll());
    setRange(m_vScroll, m_preview.vScroll());
    // A picture shown again takes the bars' offsets.
    m_preview.HScroll1_Change(m_hScroll->value());
    m_preview.VScroll1_Change(m_vScroll->value());
    m_picZ->update();
    m_syncing = false;
}

} // namespace tf
