#pragma once
// A drawing file in a temporary folder for the document tests.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include <sys/inotify.h>
#include <unistd.h>

namespace tf::test {

// Lines joined with CR LF, each line ended by one, as the program writes them.
inline std::string crlf(std::initializer_list<std::string_view> lines) {
    std::string out;
    for (std::string_view line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

inline std::string readBytes(const std::string& path) {
    QFile f(QString::fromLocal8Bit(path));
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    QByteArray bytes = f.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

inline void writeBytes(const std::string& path, std::string_view bytes) {
    QFile f(QString::fromLocal8Bit(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes.data(), static_cast<qint64>(bytes.size())),
              static_cast<qint64>(bytes.size()));
}

inline std::string fixturePath(const char* name) {
    return std::string(TACTIFORM_TEST_DATA) + "/document/" + name;
}

// Counts the replacements of a file (a new file renamed over it) from its
// making to the call of count(): a write that goes to the file in one step
// makes exactly one, whatever the timing.
class ReplacementCounter {
public:
    explicit ReplacementCounter(const std::string& file)
        : m_name(QFileInfo(QString::fromLocal8Bit(file)).fileName().toLocal8Bit().toStdString()),
          m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        const std::string folder =
            QFileInfo(QString::fromLocal8Bit(file)).absolutePath().toLocal8Bit().toStdString();
        EXPECT_GE(m_fd, 0);
        // The moves out of the temporary files come between the moves to the
        // file, so the kernel does not merge them as repeats of one event.
        EXPECT_GE(::inotify_add_watch(m_fd, folder.c_str(), IN_MOVED_TO | IN_MOVED_FROM), 0);
    }
    ~ReplacementCounter() { ::close(m_fd); }
    ReplacementCounter(const ReplacementCounter&) = delete;
    ReplacementCounter& operator=(const ReplacementCounter&) = delete;

    int count() {
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0) {
                return m_count;
            }
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if ((event->mask & IN_MOVED_TO) != 0 && event->len > 0 && m_name == event->name) {
                    ++m_count;
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    std::string m_name;
    int m_fd;
    int m_count = 0;
};

class TempDrawing {
public:
    explicit TempDrawing(std::string_view content = {}, const char* name = "drawing.rzf")
        : m_path(m_dir.filePath(QString::fromLatin1(name)).toLocal8Bit().toStdString()) {
        if (!content.empty()) {
            writeBytes(m_path, content);
        }
    }
    const std::string& path() const { return m_path; }
    std::string folder() const { return m_dir.path().toLocal8Bit().toStdString(); }
    std::string bytes() const { return readBytes(m_path); }
    void write(std::string_view content) const { writeBytes(m_path, content); }
    // A copy of a fixture of tests/data/document.
    static void copyFixture(const char* name, const std::string& to) {
        writeBytes(to, readBytes(fixturePath(name)));
    }

private:
    QTemporaryDir m_dir;
    std::string m_path;
};

} // namespace tf::test
