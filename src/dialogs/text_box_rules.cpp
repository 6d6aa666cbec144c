/*
 * Turns an edit of a text box into the text the box accepts. The common start and end of the old
 * and new text are found, and only the differing middle is checked and cut. Split points are moved
 * off surrogate pairs and CR LF pairs. Further helpers convert between a widget's "\n" breaks and
 * the stored CR LF form, in both text and caret positions, and re-read the stored bytes in another
 * character set.
 */
#include "dialogs/text_box_rules.h"

#include "dialogs/headline.h"
#include "platform/codepage.h"

#include <QList>

#include <algorithm>

namespace tf {

namespace {

bool isBreakChar(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// Moves a split point off the middle of a surrogate pair or of a CR LF.
qsizetype startOfUnit(const QString& text, qsizetype i) {
    // Example: in "a\r\nb", the point 2 falls between CR and LF and moves back to 1.
    if (i > 0 && i < text.size()) {
        if (text[i].isLowSurrogate() && text[i - 1].isHighSurrogate()) {
            return i - 1;
        }
        if (text[i] == QLatin1Char('\n') && text[i - 1] == QLatin1Char('\r')) {
            return i - 1;
        }
    }
    return i;
}

} // namespace

bool fitsBox(const QString& text, const TypingRules& rules) {
    for (QChar c : text) {
        // Any control character is refused, tab included. CR and LF are allowed only in multi-line
        // boxes.
        if (c.unicode() < 0x20 && !(rules.multiLine && isBreakChar(c))) {
            return false;
        }
    }
    if (!fitsCodePage(text.toStdString(), rules.charset)) {
        return false;
    }
    if (rules.refuseHeadlineSeparator) {
        for (char32_t cp : text.toUcs4()) {
            if (storesAsHeadlineSeparator(cp, rules.charset)) {
                return false;
            }
        }
    }
    return true;
}

TypedText filterTyped(const QString& before, const QString& after, const TypingRules& rules) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    // Finds the common start, then moves it back so that it never ends inside a pair.
    while (prefix < shorter && before[prefix] == after[prefix]) {
        ++prefix;
    }
    prefix = startOfUnit(after, prefix);
    qsizetype suffix = 0;
    // The common end is limited to shorter - prefix, so it never overlaps the common start. For
    // example, "abc" to "abXc" gives prefix 2 and suffix 1, so nothing is removed and "X" is
    // inserted.
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    // The suffix must begin on a whole character: a shorter suffix moves its
    // start past the second half of a surrogate pair or of a CR LF.
    while (suffix > 0 && startOfUnit(after, after.size() - suffix) != after.size() - suffix) {
        --suffix;
    }

    const qsizetype removed = before.size() - prefix - suffix;
    QString inserted = after.mid(prefix, after.size() - prefix - suffix);

    TypedText result;
    // A refused insertion restores the old text whole, with the caret where the edit began.
    if (!fitsBox(inserted, rules)) {
        result.text = before;
        result.caret = static_cast<int>(prefix);
        result.refused = true;
        return result;
    }
    if (rules.maxLength > 0) {
        // The room is the maximum less what stays of the old text. For example, with maximum 5 and
        // before "abcd", pasting "XYZ" at the end removes nothing, leaves room 1, and keeps only
        // "X".
        const qsizetype room = std::max<qsizetype>(0, rules.maxLength - (before.size() - removed));
        if (inserted.size() > room) {
            inserted = inserted.left(startOfUnit(inserted, room));
            result.refused = true;
        }
    }
    result.text = after.left(prefix) + inserted + after.right(suffix);
    result.caret = static_cast<int>(prefix + inserted.size());
    return result;
}

QString boxTextFromWidget(const QString& widgetText) {
    QString t = widgetText;
    // Every break form, including a lone CR, becomes "\n" first, so that the final step turns each
    // break into exactly one CR LF.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

QString widgetTextFromBox(const QString& boxText) {
    QString t = boxText;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

// Each break before the index counts as one more stored character. For example, index 4 in
// "ab\ncd" becomes 5 in "ab\r\ncd", still before "d".
int boxIndexFromWidget(const QString& widgetText, int widgetIndex) {
    const qsizetype end = std::clamp<qsizetype>(widgetIndex, 0, widgetText.size());
    int breaks = 0;
    for (qsizetype i = 0; i < end; ++i) {
        if (isBreakChar(widgetText[i])) {
            ++breaks;
        }
    }
    return static_cast<int>(end) + breaks;
}

int widgetIndexFromBox(const QString& boxText, int boxIndex) {
    const qsizetype end = std::clamp<qsizetype>(boxIndex, 0, boxText.size());
    int pairs = 0;
    // Counts only the CR LF pairs whose LF lies before the index. For example, box index 5 in
    // "ab\r\ncd" maps back to 4.
    for (qsizetype i = 1; i < end; ++i) {
        if (boxText[i] == QLatin1Char('\n') && boxText[i - 1] == QLatin1Char('\r')) {
            ++pairs;
        }
    }
    return static_cast<int>(end) - pairs;
}

QString recodeText(const QString& text, int fromCharset, int toCharset) {
    if (fromCharset == toCharset) {
        return text;
    }
    // Encodes with the old code page and decodes those bytes with the new one, which keeps the
    // stored bytes the same.
    return QString::fromStdString(
        fromCodePage(toCodePage(text.toStdString(), fromCharset), toCharset));
}

} // namespace tf
