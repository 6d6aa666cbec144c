#include "animation/anim_speed.h"

#include "platform/rounding.h"

#include <array>
#include <cmath>

namespace tf {

namespace {

constexpr std::array<int, 9> kIntervals = {120, 80, 50, 20, 10, 9, 7, 5, 2};

// A number as a text box's value is read: blanks around it, an optional
// sign, digits with an optional "." fraction and exponent.
std::optional<double> numericText(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        return std::nullopt;
    }
    for (QChar ch : t) {
        if (!(ch.isDigit() || ch == u'.' || ch == u'+' || ch == u'-' || ch == u'e' || ch == u'E')) {
            return std::nullopt;
        }
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

} // namespace

int speedInterval(const QString& text) {
    for (std::size_t k = 0; k < kIntervals.size(); ++k) {
        if (text == QString::number(k + 1)) {
            return kIntervals[k];
        }
    }
    return 0;
}

std::optional<int> speedValue(const QString& text) {
    const std::optional<double> v = numericText(text);
    if (!v || std::fabs(*v) > 1e9) {
        return std::nullopt;
    }
    const int whole = roundHalfEven(*v);
    if (whole < 1 || whole > 9) {
        return std::nullopt;
    }
    return whole;
}

double speedNumber(const QString& text) {
    return numericText(text).value_or(0.0);
}

} // namespace tf
