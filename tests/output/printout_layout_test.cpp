#include "output/printout_layout.h"

#include "output_rig.h"
#include "recording_targets.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using test::Output;
using test::RecordingPreview;
using test::RecordingPrinter;

QImage logo() {
    QImage img(173, 53, QImage::Format_RGB32);
    img.fill(Qt::red);
    return img;
}

struct Printout {
    explicit Printout(const test::DrawingSpec& spec)
        : rig(test::writeDrawing(dir, spec)), layout(rig.sequenceCanvas(), logo()) {
        rig.painter->setRefresh([this] { shownSequences.push_back(rig.state.seqCurr); });
    }
    QTemporaryDir dir;
    test::OutputRig rig;
    PrintoutLayout layout;
    std::vector<int> shownSequences;
};

// The texts output, in order.
QStringList textsOf(const std::vector<Output>& outputs) {
    QStringList r;
    for (const Output& o : outputs) {
        if (o.kind == Output::Text) {
            r << o.text;
        }
    }
    return r;
}

TEST(PrintoutLayout, FiveBigPicturesOnTwoPages) {
    test::DrawingSpec spec;
    Printout t(spec);
    EXPECT_EQ(t.layout.PageCtn(false), 2);
    RecordingPrinter printer;
    t.layout.printPages(printer, false, 1, 2);

    EXPECT_EQ(printer.documents, 1);
    EXPECT_FALSE(printer.open);
    const std::vector<Output> pictures = printer.pictures();
    ASSERT_EQ(pictures.size(), 6u); // the logo and five sequences
    // The logo at (lm, 30), 130 x 40.
    EXPECT_EQ(pictures[0].picture.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(QRectF(pictures[0].x, pictures[0].y, pictures[0].w, pictures[0].h),
              QRectF(34, 30, 130, 40));
    // Row steps: pictures H + th (216 + 10), notes 3 th.
    const struct {
        double x, y;
        int page;
    } cells[] = {{34, 170, 1}, {304, 170, 1}, {34, 426, 1}, {304, 426, 1}, {34, 170, 2}};
    for (int i = 0; i < 5; ++i) {
        const Output& p = pictures[static_cast<std::size_t>(i) + 1];
        EXPECT_EQ(p.x, cells[i].x) << i;
        EXPECT_EQ(p.y, cells[i].y) << i;
        EXPECT_EQ(p.page, cells[i].page) << i;
        EXPECT_EQ(p.w, 236);
        EXPECT_EQ(p.h, 216);
    }
    // The pictures are those of sequences 1 to 5, each repainted on the canvas.
    EXPECT_EQ(t.shownSequences, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(t.rig.state.seqCurr, 5);
    EXPECT_NE(pictures[1].picture, pictures[2].picture);

    EXPECT_EQ(textsOf(printer.outputs),
              (QStringList{"Title", "Head", "note 1", "note 2", "note 3", "note 4", "Page 1 of 2",
                           "note 5", "Page 2 of 2"}));
    const std::vector<Output> texts = printer.texts();
    // Title 14 bold, centred (5 x 10.5 wide), at tm; its height 17.5 -> 18.
    EXPECT_DOUBLE_EQ(texts[0].x, (575 - 52.5) / 2);
    EXPECT_DOUBLE_EQ(texts[0].y, 41.1);
    EXPECT_TRUE(texts[0].font.bold);
    EXPECT_EQ(texts[0].font.size, 14);
    // Headline at tm + 3 x 18, 12 regular.
    EXPECT_DOUBLE_EQ(texts[1].x, 34);
    EXPECT_DOUBLE_EQ(texts[1].y, 41.1 + 54);
    EXPECT_EQ(texts[1].font.size, 12);
    EXPECT_FALSE(texts[1].font.bold);
    // Notes under their pictures, 8 regular.
    EXPECT_EQ(texts[2].x, 34);
    EXPECT_EQ(texts[2].y, 396);
    EXPECT_EQ(texts[3].x, 304);
    EXPECT_EQ(texts[4].y, 652);
    EXPECT_EQ(texts[2].font.size, 8);
    EXPECT_EQ(texts[2].font.face, "Arial");
    EXPECT_EQ(texts[2].font.charset, 238);
    // Footers centred at SH - 2 fh.
    EXPECT_DOUBLE_EQ(texts[6].x, (575 - 44) / 2.0);
    EXPECT_EQ(texts[6].y, 802);
    EXPECT_EQ(texts[6].page, 1);
    EXPECT_EQ(texts[7].page, 2);
    EXPECT_EQ(texts[7].y, 396);
    EXPECT_EQ(texts[8].page, 2);
}

TEST(PrintoutLayout, SmallAndWidePicturesFillTheirRows) {
    {
        test::DrawingSpec spec;
        spec.sequences = 7;
        Printout t(spec);
        EXPECT_EQ(t.layout.PageCtn(true), 1);
        RecordingPrinter printer;
        t.layout.printPages(printer, true, 1, 1);
        const std::vector<Output> pictures = printer.pictures();
        ASSERT_EQ(pictures.size(), 8u);
        // Rows of three cells of 118 x 108; notes rows 5 th high.
        EXPECT_EQ(pictures[3].x, 338);
        EXPECT_EQ(pictures[4].y, 170 + 118 + 50);
        EXPECT_EQ(pictures[7].x, 34); // sequence 7 alone in the last row
        EXPECT_EQ(pictures[7].y, 170 + 2 * (118 + 50));
        EXPECT_EQ(textsOf(printer.outputs).last(), "Page 1 of 1");
    }
    {
        test::DrawingSpec spec;
        spec.sequences = 3;
        spec.court = 6;
        Printout t(spec);
        EXPECT_EQ(t.layout.PageCtn(false), 2);
        RecordingPrinter printer;
        t.layout.printPages(printer, false, 1, 2);
        const std::vector<Output> pictures = printer.pictures();
        ASSERT_EQ(pictures.size(), 4u);
        EXPECT_EQ(pictures[1].w, 473);
        EXPECT_EQ(pictures[1].h, 259);
        EXPECT_EQ(pictures[2].y, 170 + 259 + 10 + 30);
        EXPECT_EQ(pictures[2].page, 1);
        EXPECT_EQ(pictures[3].page, 2);
        EXPECT_EQ(pictures[3].y, 170);
    }
}

TEST(PrintoutLayout, APageRangeLeavesOutTheHeaderAndOtherPages) {
    test::DrawingSpec spec;
    spec.sequences = 14; // 4 pages of big pictures
    Printout t(spec);
    ASSERT_EQ(t.layout.PageCtn(false), 4);
    RecordingPrinter printer;
    t.layout.printPages(printer, false, 2, 3);
    EXPECT_EQ(printer.documents, 1);
    EXPECT_EQ(textsOf(printer.outputs),
              (QStringList{"note 5", "note 6", "note 7", "note 8", "Page 2 of 4", "note 9",
                           "note 10", "note 11", "note 12", "Page 3 of 4"}));
    const std::vector<Output> pictures = printer.pictures();
    ASSERT_EQ(pictures.size(), 8u); // no logo
    EXPECT_EQ(pictures[0].y, 170);
    EXPECT_EQ(pictures[0].page, 1);
    EXPECT_EQ(pictures[4].page, 2);
    // The document holds two pages: no empty sheet after page 3.
    EXPECT_EQ(printer.outputs.back().page, 2);
    // Every sequence was shown on the canvas in turn, also those of pages 1 and 4.
    std::vector<int> all;
    for (int k = 1; k <= 14; ++k) {
        all.push_back(k);
    }
    EXPECT_EQ(t.shownSequences, all);

    // A single page in the middle.
    RecordingPrinter one;
    t.layout.printPages(one, false, 4, 4);
    EXPECT_EQ(textsOf(one.outputs), (QStringList{"note 13", "note 14", "Page 4 of 4"}));
    EXPECT_EQ(one.outputs.back().page, 1);
}

TEST(PrintoutLayout, NotesBreakOnlyWhenWiderThanTheCell) {
    test::DrawingSpec spec;
    spec.sequences = 2;
    // 8 points: 4 units a character; the cell is 236 wide, 59 characters.
    spec.notes[1] = std::string(59, 'a');
    spec.notes[2] = std::string(60, 'b');
    Printout t(spec);
    RecordingPrinter printer;
    t.layout.printPages(printer, false, 1, 1);
    const std::vector<Output> texts = printer.texts();
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[2].text, QString(59, 'a'));
    EXPECT_EQ(texts[2].y, 396);
    EXPECT_EQ(texts[3].text, QString(59, 'b'));
    EXPECT_EQ(texts[3].x, 304);
    EXPECT_EQ(texts[3].y, 396);
    EXPECT_EQ(texts[4].text, "b");
    EXPECT_EQ(texts[4].y, 406); // one line height (10) further down
}

TEST(PrintoutLayout, MissingTextsAreLeftOut) {
    test::DrawingSpec spec;
    spec.sequences = 2;
    spec.title.clear();
    spec.notes[1] = "";
    Printout t(spec);
    RecordingPrinter printer;
    t.layout.printPages(printer, false, 1, 1);
    std::vector<Output> texts = printer.texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "Head");
    EXPECT_DOUBLE_EQ(texts[0].y, 41.1); // the headline takes the title's place
    EXPECT_EQ(texts[1].text, "note 2");
    EXPECT_EQ(texts[1].x, 304);

    test::DrawingSpec bare;
    bare.sequences = 1;
    bare.title.clear();
    bare.headline.clear();
    bare.defaultNotes = false;
    Printout u(bare);
    RecordingPrinter p2;
    u.layout.printPages(p2, false, 1, 1);
    EXPECT_EQ(textsOf(p2.outputs), QStringList{"Page 1 of 1"});
    EXPECT_EQ(p2.pictures().at(1).y, 170);
}

TEST(PrintoutLayout, HeadlineLinesAndTextsInTheDrawingsCodePage) {
    test::DrawingSpec spec;
    spec.sequences = 1;
    spec.font = "Tahoma,204,";
    spec.title = "\xCF\xEB\xE5\xE9"; // "Плей" in windows-1251
    spec.headline = "one\xAEtwo\xAE\xAE"
                    "four";
    spec.notes[1] = "\xE7\xE0\xEC";
    Printout t(spec);
    RecordingPrinter printer;
    t.layout.printPages(printer, false, 1, 1);
    const std::vector<Output> texts = printer.texts();
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[0].text, QString::fromUtf8("Плей"));
    EXPECT_DOUBLE_EQ(texts[0].x, (575 - 4 * 10.5) / 2);
    EXPECT_EQ(texts[0].font.face, "Tahoma");
    EXPECT_EQ(texts[0].font.charset, 204);
    // Headline lines step by hh + hh / 4 = 15 + 3.75.
    const double first = 41.1 + 3 * 18;
    EXPECT_EQ(texts[1].text, "one");
    EXPECT_DOUBLE_EQ(texts[1].y, first);
    EXPECT_EQ(texts[2].text, "two");
    EXPECT_DOUBLE_EQ(texts[2].y, first + 18.75);
    EXPECT_EQ(texts[3].text, "");
    EXPECT_EQ(texts[4].text, "four");
    EXPECT_DOUBLE_EQ(texts[4].y, first + 3 * 18.75);
    EXPECT_EQ(texts[5].text, QString::fromUtf8("зам"));
}

TEST(PrintoutLayout, TitleStaysRightOfTheLogo) {
    test::DrawingSpec spec;
    spec.sequences = 1;
    spec.title = std::string(30, 'T'); // 315 wide: centred it would start at 130
    Printout t(spec);
    RecordingPrinter printer;
    t.layout.printPages(printer, false, 1, 1);
    EXPECT_DOUBLE_EQ(printer.texts()[0].x, 130);
    spec.title = std::string(40, 'T'); // 420 wide: (575 - 420) / 2 = 77.5
    Printout u(spec);
    RecordingPrinter p2;
    u.layout.printPages(p2, false, 1, 1);
    EXPECT_DOUBLE_EQ(p2.texts()[0].x, 130);
    spec.title = "T";
    Printout v(spec);
    RecordingPrinter p3;
    v.layout.printPages(p3, false, 1, 1);
    EXPECT_DOUBLE_EQ(p3.texts()[0].x, (575 - 10.5) / 2);
}

TEST(PrintoutLayout, PreviewShowsOnePage) {
    test::DrawingSpec spec;
    Printout t(spec);
    RecordingPrinter printer;
    RecordingPreview preview;

    t.layout.makePrintPreviewPage(preview, printer, false, 2);
    EXPECT_FALSE(preview.inPass);
    EXPECT_EQ(textsOf(preview.shown), (QStringList{"note 5", "Page 2 of 2"}));
    ASSERT_EQ(preview.shown.size(), 3u);
    EXPECT_EQ(preview.shown[0].kind, Output::Picture);
    EXPECT_EQ(preview.shown[0].y, 170);
    EXPECT_EQ(printer.documents, 0); // nothing printed
    EXPECT_EQ(t.shownSequences, (std::vector<int>{1, 2, 3, 4, 5}));

    t.layout.makePrintPreviewPage(preview, printer, false, 1);
    EXPECT_EQ(textsOf(preview.shown), (QStringList{"Title", "Head", "note 1", "note 2", "note 3",
                                                   "note 4", "Page 1 of 2"}));
    EXPECT_EQ(preview.shown.size(), 12u);

    // A page past the last one: an empty picture.
    t.layout.makePrintPreviewPage(preview, printer, false, 3);
    EXPECT_TRUE(preview.shown.empty());
    EXPECT_EQ(printer.documents, 0);
}

TEST(PrintoutLayout, PreviewMeasuresAllButTheTitleOnThePrinter) {
    test::DrawingSpec spec;
    spec.sequences = 1;
    spec.notes[1] = std::string(60, 'b');
    Printout t(spec);
    RecordingPrinter printer(575, 822, 0.5);
    RecordingPreview preview(1.0); // the picture measures twice as wide
    t.layout.makePrintPreviewPage(preview, printer, false, 1);
    const std::vector<Output>& shown = preview.shown;
    std::vector<Output> texts;
    for (const Output& o : shown) {
        if (o.kind == Output::Text) {
            texts.push_back(o);
        }
    }
    ASSERT_EQ(texts.size(), 5u);
    // The title is centred by the picture's width (5 x 21).
    EXPECT_DOUBLE_EQ(texts[0].x, (575 - 105) / 2.0);
    // The note breaks as on paper, after 59 characters.
    EXPECT_EQ(texts[2].text, QString(59, 'b'));
    EXPECT_EQ(texts[3].text, "b");
    // The footer is centred by the printer's width.
    EXPECT_DOUBLE_EQ(texts[4].x, (575 - 44) / 2.0);
    // The printer has the grid font too.
    EXPECT_EQ(printer.font().size, 8);
}

} // namespace
} // namespace tf
