#include "editor/main_layout.h"

namespace tf {

MainLayout designLayout() {
    return MainLayout{6500, 8130, 15, QPoint(21, 362), QPoint(54, 411)};
}

std::optional<MainLayout> layoutForCourt(int court) {
    switch (court) {
    case 1:
    case 2:
    case 4:
    case 5:
    case 7:
    case 8:
        return MainLayout{6500, 8130, 15, QPoint(21, 362), QPoint(54, 411)};
    case 3:
    case 6:
    case 9:
        return MainLayout{9090, 8130, 15, QPoint(61, 324), QPoint(94, 371)};
    default:
        return std::nullopt;
    }
}

} // namespace tf
