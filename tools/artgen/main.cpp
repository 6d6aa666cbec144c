// Draws the program's pictures and writes them as PNG files into the folder
// given as the only argument. The output depends on nothing but this code and
// the fonts, so two runs give the same files.

#include "court_art.h"
#include "figures.h"
#include "icons.h"
#include "image_util.h"
#include "parquet.h"
#include "pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

using artgen::isLight;
using artgen::toMono;

// Pictures of the same size stacked top to bottom, image 1 at the top.
QImage stack(const std::vector<QImage>& images) {
    const int w = images.front().width();
    const int h = images.front().height();
    bool mono = images.front().format() == QImage::Format_Mono;
    QImage all = artgen::filledImage(w, h * static_cast<int>(images.size()), Qt::white);
    QPainter p(&all);
    for (std::size_t i = 0; i < images.size(); ++i) {
        p.drawImage(0, h * static_cast<int>(i), images[i]);
    }
    p.end();
    return mono ? toMono(all, isLight) : all;
}

QImage stencilList(const std::function<QImage(const artgen::Stencils&)>& pick, int types) {
    std::vector<QImage> list;
    for (int t = 0; t < types; ++t) {
        for (int k = 0; k < 6; ++k) {
            list.push_back(pick(artgen::bodyStencils(t, k)));
        }
    }
    return stack(list);
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen <output folder>\n");
        return 2;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "artgen: cannot create %s\n", argv[1]);
        return 1;
    }

    const QImage picT = artgen::narrowStrip();
    const QImage picTbig = artgen::wideStrip();
    const QImage sheet = artgen::previewSheet();
    // A line pixel is black in the colour art; the 1-bit twins take exactly
    // those pixels.
    auto linesBlack = [](QRgb px) { return px != qRgb(0, 0, 0); };
    auto linesWhite = [](QRgb px) { return px == qRgb(0, 0, 0); };

    std::vector<std::pair<const char*, QImage>> pictures = {
        {"picT", picT},
        {"picTblack", toMono(picT, linesBlack)},
        {"picTbig", picTbig},
        {"picTbigBlack", toMono(picTbig, linesBlack)},
        {"picTparket", artgen::parquet(360, 329, true, 9, 0x7061726bu)},
        {"picTbigParket", artgen::parquet(530, 290, false, 9, 0x62696770u)},
        {"pBall", artgen::ballPicture()},
        {"pKrugMask", artgen::ringMask()},
        {"ilpskin", stencilList([](const artgen::Stencils& s) { return s.skin; }, 4)},
        {"ilptshirt", stencilList([](const artgen::Stencils& s) { return s.shirt; }, 1)},
        {"ilpmask", stencilList([](const artgen::Stencils& s) { return s.mask; }, 4)},
        {"plistConfig", stack({artgen::plistConfigImage(1), artgen::plistConfigImage(2),
                               artgen::plistConfigImage(3), artgen::plistConfigImage(4),
                               artgen::plistConfigImage(5)})},
        {"optBodyType", stack({artgen::bodyStyleIcon(0), artgen::bodyStyleIcon(1)})},
        {"courtSheet", sheet},
        {"courtSheetWhite", toMono(sheet, linesWhite)},
        {"courtPreviewParquet", artgen::parquet(160, 146, true, 4, 0x70726576u)},
        {"splash", artgen::splashPicture()},
        {"startBackground", artgen::startBackground()},
        {"pToolBox1", artgen::toolboxStrip()},
        {"bodyTool", stack({artgen::bodyToolButton(1), artgen::bodyToolButton(2),
                            artgen::bodyToolButton(3), artgen::bodyToolButton(4)})},
        {"imgLogoExport", artgen::logo()},
    };
    for (const auto& [name, image] : pictures) {
        QString path = out.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
