#include "output/print_preview.h"

#include "platform/scripted_services.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

TEST(PrintPreview, ScrollStepsForTheViewport) {
    const struct {
        double picture, viewport;
        int maximum, small, large;
    } cases[] = {
        {1200, 600, 600, 1, 30}, {700, 600, 100, 6, 6},  {630, 600, 30, 20, 20},
        {600, 600, 0, 1, 1},     {400, 600, 0, 1, 1},    {600.4, 600, 0, 1, 1},
        {1, 0, 1, 1, 1},         {640, 600, 40, 15, 15}, {2600, 600, 2000, 1, 100},
    };
    for (const auto& c : cases) {
        const ScrollRange r = scrollRange(c.picture, c.viewport);
        EXPECT_EQ(r.maximum, c.maximum) << c.picture << " " << c.viewport;
        EXPECT_EQ(r.smallStep, c.small) << c.picture << " " << c.viewport;
        EXPECT_EQ(r.largeStep, c.large) << c.picture << " " << c.viewport;
    }
}

struct Rig {
    explicit Rig(int pages, QSizeF twips = QSizeF(11500, 16440)) {
        PrintPreview::Source source;
        source.pageCount = [pages] { return pages; };
        source.renderPage = [this](PictureSurface& target, int page) {
            rendered.push_back(page);
            target.clear();
            target.box(0, 0, 10, 10, qRgb(0, 0, 0) & 0xFFFFFF, true);
        };
        source.pageTwips = twips;
        preview = std::make_unique<PrintPreview>(source, services);
    }
    ScriptedServices services;
    std::vector<int> rendered;
    std::unique_ptr<PrintPreview> preview;
};

TEST(PrintPreview, PicturesAreSizedFromThePrintersPage) {
    Rig rig(3);
    rig.preview->setViewport(QSize(623, 355));
    rig.preview->Form_Load();
    // An A4 printable page, 11500 x 16440 twips.
    EXPECT_EQ(rig.preview->pageSurface().width(), 767);
    EXPECT_EQ(rig.preview->pageSurface().height(), 1096);
    const QSize sizes[] = {{939, 1342}, {767, 1096}, {575, 822}, {383, 548}, {192, 274}};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(QSize(rig.preview->zoomPicture(i).width(), rig.preview->zoomPicture(i).height()),
                  sizes[i - 1])
            << i;
    }
    // Page 1 twice: once when the page list is filled, once by the load itself.
    EXPECT_EQ(rig.rendered, (std::vector<int>{1, 1}));
    EXPECT_EQ(rig.preview->scaleIndex(), 4);
    EXPECT_EQ(rig.preview->totalPagesText(), "of total 3 pages");
    EXPECT_EQ(rig.preview->pageEntries(), (QStringList{"1", "2", "3"}));
    // 383 x 548 in a 623 x 355 viewport: no scrolling across.
    EXPECT_EQ(rig.preview->hScroll().maximum, 0);
    EXPECT_EQ(rig.preview->vScroll().maximum, 193);
    // The copies hold the page: its black corner shows in each.
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(rig.preview->zoomPicture(i).image().pixel(0, 0) & 0xFFFFFF, 0u) << i;
    }

    rig.preview->cmdNextPage_Click();
    rig.preview->cmdNextPage_Click();
    EXPECT_EQ(rig.rendered.back(), 3);
    EXPECT_FALSE(rig.preview->nextPageEnabled());
    rig.preview->cmdNextPage_Click(); // past the last: nothing
    EXPECT_EQ(rig.rendered.size(), 4u);
    rig.preview->choosePage(1);
    EXPECT_TRUE(rig.preview->prevPageEnabled());
    EXPECT_TRUE(rig.preview->nextPageEnabled());

    // Scrolling moves the shown picture; each zoom copy keeps its own place.
    rig.preview->VScroll1_Change(50);
    EXPECT_EQ(rig.preview->pictureOffset(), QPoint(0, -50));
    rig.preview->cmdZoomIn_Click();
    EXPECT_EQ(rig.preview->scaleIndex(), 3);
    EXPECT_EQ(rig.preview->scaleListIndex(), 2);
    EXPECT_EQ(rig.preview->pictureOffset(), QPoint(0, 0));
}

TEST(PrintPreview, ALargePageGetsItsLargestCopyToo) {
    // A page side above 26754 twips: the 150 % side exceeds 16 bits. Each side
    // times the square root of 1.5: 36742 x 48990 twips, at 15 twips a pixel.
    Rig rig(1, QSizeF(30000, 40000));
    rig.preview->Form_Load();
    EXPECT_EQ(rig.preview->zoomPicture(1).width(), 2449);
    EXPECT_EQ(rig.preview->zoomPicture(1).height(), 3266);
    EXPECT_FALSE(rig.preview->prevPageEnabled());
    EXPECT_FALSE(rig.preview->nextPageEnabled());
    EXPECT_TRUE(rig.services.messages().empty());
}

TEST(PrintPreview, NoPagesStillOpens) {
    Rig rig(0);
    rig.preview->Form_Load();
    EXPECT_TRUE(rig.preview->pageEntries().isEmpty());
    EXPECT_EQ(rig.preview->totalPagesText(), "of total 0 pages");
    EXPECT_EQ(rig.rendered, (std::vector<int>{1}));
    rig.preview->cmdNextPage_Click();
    rig.preview->cmdPrevPage_Click();
    EXPECT_EQ(rig.rendered.size(), 1u);
}

} // namespace
} // namespace tf
