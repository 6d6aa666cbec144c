#include "output/exporter.h"

#include "export_fixture.h"

#include <QImage>

#include <sys/stat.h>

namespace tf::test {
namespace {

class PictureExport : public ExportFixture {
protected:
    void SetUp() override {
        openDrawing("three_normal.rzf");
        makeOutFolder();
    }
    void exportAs(const QString& name) {
        services.queueFile(out(name));
        makeExporter().exportPictures();
    }
};

TEST_F(PictureExport, EverySequenceBecomesABitmapNamedAfterTheChosenName) {
    exportAs("press.bmp");
    ASSERT_EQ(services.saveFileRequests().size(), 1u);
    const FileRequest& r = services.saveFileRequests()[0];
    EXPECT_EQ(r.filter, "Bitmap Picture(*.bmp)|*.bmp");
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(r.title, "Select name of pictures and export folder.");

    // The chosen file itself is not written.
    EXPECT_EQ(outFiles(), QStringList({"press1.bmp", "press2.bmp", "press3.bmp"}));
    for (int k = 1; k <= 3; ++k) {
        const QImage picture(out(QStringLiteral("press%1.bmp").arg(k)));
        ASSERT_EQ(picture.size(), QSize(40, 30)) << k;
        EXPECT_EQ(picture.pixel(39, 29) & 0xFFFFFF, qRgbOf(sequenceColor(k))) << k;
    }
    EXPECT_TRUE(services.messages().empty());
}

TEST_F(PictureExport, TheBaseEndsAtTheLastDotAndOtherExtensionsCount) {
    exportAs("a.b.png");
    EXPECT_EQ(outFiles(), QStringList({"a.b1.bmp", "a.b2.bmp", "a.b3.bmp"}));
}

TEST_F(PictureExport, ANameWithoutADotWritesNothingAndSaysWhy) {
    exportAs("press");
    EXPECT_TRUE(outFiles().isEmpty());
    EXPECT_TRUE(rendered.empty());
    ASSERT_EQ(services.messages().size(), 1u);
    const MessageRequest& told = services.messages()[0];
    EXPECT_EQ(told.text, "No pictures were exported: the name \"press\" has no extension.\n"
                         "Type the name with an extension such as \".bmp\".");
    EXPECT_EQ(told.icon, MsgIcon::Critical);
    EXPECT_EQ(told.buttons, MsgButtons::Ok);
}

TEST_F(PictureExport, ACancelledDialogWritesNothing) {
    services.queueFileCancel();
    makeExporter().exportPictures();
    EXPECT_TRUE(outFiles().isEmpty());
    EXPECT_TRUE(rendered.empty());
}

TEST_F(PictureExport, TheBaseImgKeepsItsPicturesAndTouchesNoOtherFile) {
    // Left by a web export: pictures of a longer drawing.
    writeFileBytes(out("img2.bmp"), "old picture");
    writeFileBytes(out("img5.bmp"), "unrelated picture");
    writeFileBytes(out("press1.bmp"), "unrelated too");
    exportAs("img.bmp");
    EXPECT_EQ(outFiles(),
              QStringList({"img1.bmp", "img2.bmp", "img3.bmp", "img5.bmp", "press1.bmp"}));
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(QImage(out(QStringLiteral("img%1.bmp").arg(k))).size(), QSize(40, 30)) << k;
    }
    EXPECT_EQ(readFileBytes(out("img5.bmp")), "unrelated picture");
    EXPECT_EQ(readFileBytes(out("press1.bmp")), "unrelated too");
}

TEST_F(PictureExport, AnExistingPictureIsReplacedWithoutAQuestion) {
    writeFileBytes(out("press2.bmp"), "old");
    exportAs("press.bmp");
    EXPECT_EQ(QImage(out("press2.bmp")).size(), QSize(40, 30));
    EXPECT_TRUE(services.messages().empty());
}

TEST_F(PictureExport, AReadOnlyFolderIsToldOnce) {
    const QByteArray folder = QFile::encodeName(dir.filePath("out"));
    ASSERT_EQ(::chmod(folder.constData(), 0555), 0);
    exportAs("press.bmp");
    ::chmod(folder.constData(), 0755);
    ASSERT_EQ(services.messages().size(), 1u);
    const MessageRequest& told = services.messages()[0];
    EXPECT_EQ(told.icon, MsgIcon::Critical);
    EXPECT_TRUE(told.text.contains(out("press1.bmp"))) << told.text.toStdString();
    EXPECT_TRUE(told.text.contains("read-only")) << told.text.toStdString();
    EXPECT_TRUE(outFiles().isEmpty());
    EXPECT_EQ(rendered, (std::vector<int>{1}));
}

TEST_F(PictureExport, AMissingFolderIsToldOnce) {
    services.queueFile(dir.filePath("gone/press.bmp"));
    makeExporter().exportPictures();
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_TRUE(services.messages()[0].text.contains(dir.filePath("gone/press1.bmp")));
}

} // namespace
} // namespace tf::test
