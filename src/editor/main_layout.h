#pragma once
// The main window's size and the places of its panels for a court type.
// Window sizes are in twips (15 twips to a pixel), places in pixels.

#include <QPoint>
#include <QSize>

#include <optional>

namespace tf {

struct MainLayout {
    int widthTwips = 0;
    int heightTwips = 0;
    int canvasTop = 0;
    QPoint sequencePanel; // Frame1
    QPoint animToolbar;   // pToolAnim
    QSize windowPixels() const { return {widthTwips / 15, heightTwips / 15}; }
};

// The window's design size and places, kept when the court type is unknown.
MainLayout designLayout();
// The layout for courts 1 to 9; nothing for any other value (nothing changes).
std::optional<MainLayout> layoutForCourt(int court);

} // namespace tf
