// The picture surface's remembered groups: drawn, recorded on a scratch image,
// replayed as runs of pixels.

#include "platform/picture_surface.h"

#include "platform/vector_state.h"

#include <algorithm>
#include <cstring>

namespace tf {

namespace {

using Run = detail::InkGroups::Run;

// The key takes the value's raw bytes, so two keys match only when the values are byte-equal; for
// doubles, 0.0 and -0.0 differ.
template <typename T> void append(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Only width * 4 bytes per row are cleared, leaving any row padding alone.
void clearImage(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        std::memset(image.scanLine(y), 0, static_cast<std::size_t>(image.width()) * sizeof(QRgb));
    }
}

// Empties every pixel of the scratch image outside `area`; whether any was
// painted there.
bool emptyOutside(QImage& image, const QRect& area) {
    bool found = false;
    const int width = image.width();
    auto* bits = reinterpret_cast<std::uint32_t*>(image.bits());
    const auto stride = static_cast<std::size_t>(image.bytesPerLine() / 4);
    for (int y = 0; y < image.height(); ++y) {
        std::uint32_t* row = bits + static_cast<std::size_t>(y) * stride;
        // OR-ing first means a span that is already blank is never written.
        const auto empty = [&](int from, int to) {
            std::uint32_t any = 0;
            for (int x = from; x < to; ++x) {
                any |= row[x];
            }
            if (any != 0) {
                found = true;
                std::fill(row + from, row + to, 0u);
            }
        };
        // An empty area has a bottom above its top, so every row is emptied whole.
        if (y < area.top() || y > area.bottom()) {
            empty(0, width);
        } else {
            empty(0, area.left());
            empty(area.right() + 1, width);
        }
    }
    return found;
}

} // namespace

// Everything the drawing methods read and move, kept as part of a group's key and restored after a
// refused recording.
detail::InkState PictureSurface::inkState() const {
    return {m_curX,
            m_curY,
            m_fore,
            m_fill,
            static_cast<std::int32_t>(m_fillStyle),
            m_drawWidth,
            static_cast<std::int32_t>(m_drawStyle)};
}

void PictureSurface::setInkState(const detail::InkState& state) {
    m_curX = state.curX;
    m_curY = state.curY;
    m_fore = state.fore;
    m_fill = state.fill;
    m_fillStyle = static_cast<FillStyle>(state.fillStyle);
    m_drawWidth = state.drawWidth;
    m_drawStyle = static_cast<PenStyle>(state.drawStyle);
}

void PictureSurface::drawRemembered(std::string_view inputs, Rgb ink,
                                    const std::function<void()>& draw) {
    // Nested calls (while recording), other formats and images above the cache's pixel limit are
    // always drawn directly.
    if (!m_remembers || m_recording || m_image.isNull() ||
        m_image.format() != QImage::Format_RGB32 ||
        static_cast<long long>(m_image.width()) * m_image.height() >
            detail::StrokeCache::kMostImagePixels) {
        draw();
        return;
    }
    // The inputs, then everything of the surface's own that the drawing
    // methods read (the font and the background only matter to calls that
    // cannot be recorded).
    const detail::InkState before = inkState();
    m_groupKey.assign(inputs);
    append(m_groupKey, m_image.width());
    append(m_groupKey, m_image.height());
    append(m_groupKey, static_cast<int>(m_scale));
    append(m_groupKey, ink);
    append(m_groupKey, before.curX);
    append(m_groupKey, before.curY);
    append(m_groupKey, before.fore);
    append(m_groupKey, before.fill);
    append(m_groupKey, before.fillStyle);
    append(m_groupKey, before.drawWidth);
    append(m_groupKey, before.drawStyle);

    // The first call with a key only marks it as seen. The second records it and, if accepted,
    // replays its runs. Later calls replay without drawing.
    detail::InkGroups& groups = m_strokes.groups();
    const detail::InkGroups::Group* group = groups.find(m_groupKey);
    if (group == nullptr) {
        groups.markSeen(m_groupKey);
        draw();
        return;
    }
    if (group->stage == detail::InkGroups::Stage::Refused) {
        draw();
        return;
    }
    const std::uint32_t pixel = toPixel(ink);
    if (group->stage == detail::InkGroups::Stage::Seen) {
        // The refused drawing changed the ink state on the scratch image, so the state is put back
        // before drawing for real.
        std::optional<std::vector<Run>> runs = recordGroup(pixel, draw);
        if (!runs) {
            groups.refuse(m_groupKey);
            setInkState(before);
            draw();
            return;
        }
        // The state after drawing is kept with the runs, so a replay leaves the surface as drawing
        // would.
        group = &groups.keep(m_groupKey, std::move(*runs), inkState());
    }
    settleVectorState();
    auto* bits = reinterpret_cast<std::uint32_t*>(m_image.bits());
    // Each run is a start offset in 32-bit pixels from the image's first pixel, row stride
    // included, and a count.
    for (const Run& run : group->runs) {
        std::fill_n(bits + run.start, run.length, pixel);
    }
    setInkState(group->after);
}

std::optional<std::vector<Run>> PictureSurface::recordGroup(std::uint32_t ink,
                                                            const std::function<void()>& draw) {
    const QSize size = m_image.size();
    // The scratch image is reallocated only when its size or format differ; otherwise it is
    // reused, and each accepted recording leaves it all zero.
    if (m_groupScratch.size() != size || m_groupScratch.format() != QImage::Format_RGB32) {
        m_groupScratch = QImage(size, QImage::Format_RGB32);
        if (m_groupScratch.isNull()) {
            return std::nullopt;
        }
        clearImage(m_groupScratch);
    }
    // The font and scale are saved to see whether the drawing changed them.
    const SurfaceFont font = m_font;
    const ScaleMode scale = m_scale;

    // The group draws on the scratch image in place of the surface's.
    m_image.swap(m_groupScratch);
    m_recording.emplace();
    draw();
    // The recording is copied before reset() destroys it.
    const Recording recording = *m_recording;
    m_recording.reset();
    m_image.swap(m_groupScratch);

    // On any failure the scratch image is dropped, since its pixels may not be zero; the next
    // recording allocates and clears a new one.
    if (recording.spoiled || m_font != font || m_scale != scale || m_groupScratch.size() != size ||
        m_groupScratch.format() != QImage::Format_RGB32) {
        m_groupScratch = QImage();
        return std::nullopt;
    }
    // Every pixel the group painted lies in `touched`; each goes back to 0.
    bool inkOnly = true;
    std::vector<Run> runs;
    const QRect area = recording.touched & QRect(QPoint(0, 0), size);
    auto* bits = reinterpret_cast<std::uint32_t*>(m_groupScratch.bits());
    const auto stride = static_cast<std::uint32_t>(m_groupScratch.bytesPerLine() / 4);
    settleVectorState();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        std::uint32_t* row = bits + static_cast<std::size_t>(y) * stride;
        for (int x = area.left(); x <= area.right(); ++x) {
            const std::uint32_t c = row[x];
            if (c == 0) {
                continue;
            }
            row[x] = 0;
            if (c != ink) {
                inkOnly = false;
                continue;
            }
            const auto at = static_cast<std::uint32_t>(y) * stride + static_cast<std::uint32_t>(x);
            // Adjacent offsets join one run: pixels at 10, 11 and 12 become Run{10, 3}.
            if (!runs.empty() && runs.back().start + runs.back().length == at) {
                ++runs.back().length;
            } else {
                runs.push_back(Run{at, 1});
            }
        }
    }
    // A writer that painted outside the bounds it declared left pixels that
    // a replay would miss: they go, and the group is drawn every time.
    const bool outside = emptyOutside(m_groupScratch, area);
    // A group that painted anything other than the ink, or too many runs, is refused.
    if (outside || !inkOnly || runs.size() > detail::InkGroups::kMostGroupRuns) {
        return std::nullopt;
    }
    return runs;
}

} // namespace tf
