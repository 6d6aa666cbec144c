#pragma once
// The main window's off-screen work bitmaps: the token and ball cells (26 x 26)
// and the body-figure stencils (50 x 50). The painters overwrite what they use
// before reading it, except the ring mask, which keeps its picture; the
// animation's ball painter shares pMask and pBall.

#include "platform/picture_surface.h"

#include <QImage>

namespace tf {

constexpr int kCellSize = 26;
constexpr int kBodyCellSize = 50;

struct WorkBitmaps {
    // Loads the ring mask and the ball picture; the other cells start as the
    // window's designer left them (white, or black for the ring image).
    WorkBitmaps();

    PictureSurface p{kCellSize, kCellSize, kWhite};         // token image
    PictureSurface pMask{kCellSize, kCellSize, kWhite};     // token and ball mask
    PictureSurface pKrug{kCellSize, kCellSize, kBlack};     // ring image (library's)
    PictureSurface pKrugMask{kCellSize, kCellSize, kWhite}; // ring mask picture
    PictureSurface pBall{kCellSize, kCellSize, kBlack};     // ball picture on black

    QImage body;     // figure mask
    QImage bodyTmp;  // skin stencil
    QImage bodyTmp1; // shirt stencil
};

} // namespace tf
