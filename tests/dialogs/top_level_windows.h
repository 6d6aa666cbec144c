#pragma once
// Helpers of the start-up tests: the visible top-level windows of one kind,
// and letting deferred deletes and posted events run.

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <vector>

namespace tf {

template <class W> std::vector<W*> shown() {
    std::vector<W*> result;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* typed = qobject_cast<W*>(w); typed && typed->isVisible()) {
            result.push_back(typed);
        }
    }
    return result;
}

inline void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace tf
