#include "resources/art.h"

#include <QHash>
#include <QStringList>

#include <mutex>

// Outside any namespace, as the resource macro requires.
static void initArtResources() {
    Q_INIT_RESOURCE(tf_art);
}

namespace tf::art {

namespace {

struct ListInfo {
    const char* name;
    int first; // number of the top picture in the name
    int count;
    int width;
    int height;
    bool mono;
};

// Files holding several pictures of one size, stacked top to bottom.
constexpr ListInfo kLists[] = {
    {"ilpskin", 1, 24, 50, 50, true},     {"ilptshirt", 1, 6, 50, 50, true},
    {"ilpmask", 1, 24, 50, 50, true},     {"plistConfig", 1, 5, 26, 26, true},
    {"optBodyType", 0, 2, 26, 26, false}, {"bodyTool", 1, 4, 20, 20, false},
};

struct Single {
    const char* name;
    bool mono;
};

constexpr Single kSingles[] = {
    {"picT", false},
    {"picTblack", true},
    {"picTbig", false},
    {"picTbigBlack", true},
    {"picTparket", false},
    {"picTbigParket", false},
    {"pBall", false},
    {"pKrugMask", false},
    {"courtSheet", false},
    {"courtSheetWhite", true},
    {"courtPreviewParquet", false},
    {"splash", false},
    {"startBackground", false},
    {"pToolBox1", false},
    {"imgLogoExport", false},
};

// Optimal for raster calls and exact: 1-bit pictures keep the colour table
// [0] black, [1] white whatever order the file's palette had.
QImage normalised(const QImage& loaded, bool mono) {
    if (loaded.isNull()) {
        return {};
    }
    if (!mono) {
        return loaded.convertToFormat(QImage::Format_RGB32);
    }
    QImage rgb = loaded.convertToFormat(QImage::Format_RGB32);
    QImage out(rgb.size(), QImage::Format_Mono);
    out.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    out.fill(0);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (qGray(line[x]) >= 128) {
                out.setPixel(x, y, 1);
            }
        }
    }
    return out;
}

QImage loadFile(const char* file) {
    static std::once_flag once;
    std::call_once(once, initArtResources);
    return QImage(QStringLiteral(":/art/%1.png").arg(QLatin1String(file)));
}

// Builds the picture of a name, or a null image.
QImage build(const QString& name) {
    for (const Single& s : kSingles) {
        if (name == QLatin1String(s.name)) {
            return normalised(loadFile(s.name), s.mono);
        }
    }
    for (const ListInfo& l : kLists) {
        const QLatin1String prefix(l.name);
        if (!name.startsWith(prefix)) {
            continue;
        }
        bool ok = false;
        int n = name.mid(prefix.size()).toInt(&ok);
        int index = n - l.first;
        if (!ok || index < 0 || index >= l.count || name.mid(prefix.size()) != QString::number(n)) {
            continue;
        }
        QImage all = loadFile(l.name);
        return normalised(all.copy(0, index * l.height, l.width, l.height), l.mono);
    }
    return {};
}

class Cache {
public:
    QImage get(const QString& name, bool raster) {
        std::lock_guard lock(m_mutex);
        QHash<QString, QImage>& store = raster ? m_raster : m_images;
        auto it = store.constFind(name);
        if (it != store.constEnd()) {
            return *it;
        }
        QImage img =
            raster ? getUnlocked(name).convertToFormat(QImage::Format_RGB32) : getUnlocked(name);
        store.insert(name, img);
        return img;
    }

private:
    QImage getUnlocked(const QString& name) {
        auto it = m_images.constFind(name);
        if (it != m_images.constEnd()) {
            return *it;
        }
        QImage img = build(name);
        m_images.insert(name, img);
        return img;
    }

    std::mutex m_mutex;
    QHash<QString, QImage> m_images;
    QHash<QString, QImage> m_raster;
};

Cache& cache() {
    static Cache c;
    return c;
}

QImage listItem(const char* list, int n) {
    return image(QLatin1String(list) + QString::number(n));
}

} // namespace

QImage image(const QString& name) {
    return cache().get(name, false);
}

QImage rasterImage(const QString& name) {
    return cache().get(name, true);
}

QStringList names() {
    QStringList all;
    for (const Single& s : kSingles) {
        all << QLatin1String(s.name);
    }
    for (const ListInfo& l : kLists) {
        for (int i = 0; i < l.count; ++i) {
            all << QLatin1String(l.name) + QString::number(l.first + i);
        }
    }
    return all;
}

QImage ilpskin(int n) {
    return listItem("ilpskin", n);
}
QImage ilptshirt(int n) {
    return listItem("ilptshirt", n);
}
QImage ilpmask(int n) {
    return listItem("ilpmask", n);
}
QImage plistConfig(int n) {
    return listItem("plistConfig", n);
}
QImage bodyTool(int n) {
    return listItem("bodyTool", n);
}

} // namespace tf::art
