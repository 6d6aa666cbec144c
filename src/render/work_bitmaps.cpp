#include "render/work_bitmaps.h"

#include "platform/raster_ops.h"
#include "resources/art.h"

namespace tf {

WorkBitmaps::WorkBitmaps() {
    BitBlt(pKrugMask, 0, 0, kCellSize, kCellSize, art::rasterImage(QStringLiteral("pKrugMask")), 0,
           0, SRCCOPY);
    BitBlt(pBall, 0, 0, kCellSize, kCellSize, art::rasterImage(QStringLiteral("pBall")), 0, 0,
           SRCCOPY);
}

} // namespace tf
