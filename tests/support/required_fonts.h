#pragma once
// Tests that measure text or compare faces rely on the fonts the program's
// drawings name being installed. A test program that runs such tests checks
// the families once before its tests start and stops with a message naming
// the package to install, rather than failing test by test with unclear
// messages.

#include <QFontDatabase>
#include <QString>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace tf::test {

struct FontNeed {
    const char* family;
    const char* package; // the Debian package that installs the family
};

// The families the tests measure with: Arial and Times New Roman resolve to
// the Liberation faces, and DejaVu Sans is the fallback face.
inline const std::vector<FontNeed>& neededFonts() {
    static const std::vector<FontNeed> needs = {
        {"Liberation Sans", "fonts-liberation2"},
        {"Liberation Serif", "fonts-liberation2"},
        {"Liberation Mono", "fonts-liberation2"},
        {"DejaVu Sans", "fonts-dejavu-core"},
    };
    return needs;
}

// Checks the fonts before the tests run when any of the named test suites
// is among the tests to run.
class RequiredFonts : public ::testing::Environment {
public:
    explicit RequiredFonts(std::vector<std::string> suites) : m_suites(std::move(suites)) {}

    void SetUp() override {
        if (!anySuiteRuns()) {
            return;
        }
        const QStringList installed = QFontDatabase::families();
        std::string missing;
        for (const FontNeed& need : neededFonts()) {
            if (!installed.contains(QString::fromLatin1(need.family))) {
                missing +=
                    std::string("\n  ") + need.family + " (Debian package " + need.package + ")";
            }
        }
        if (!missing.empty()) {
            std::fprintf(stderr,
                         "These tests need fonts that are not installed:%s\n"
                         "Install them (scripts/deps.sh does) and run the tests again.\n",
                         missing.c_str());
            std::fflush(stderr);
            std::_Exit(1);
        }
    }

private:
    bool anySuiteRuns() const {
        const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
        for (int i = 0; i < unit.total_test_suite_count(); ++i) {
            const ::testing::TestSuite& suite = *unit.GetTestSuite(i);
            for (const std::string& name : m_suites) {
                if (suite.should_run() && name == suite.name()) {
                    return true;
                }
            }
        }
        return false;
    }

    std::vector<std::string> m_suites;
};

// Registers the check for the test suites of a file; at namespace scope:
//   const auto* const kFonts = tf::test::requireFontsFor({"SurfaceText"});
inline ::testing::Environment* requireFontsFor(std::vector<std::string> suites) {
    return ::testing::AddGlobalTestEnvironment(new RequiredFonts(std::move(suites)));
}

} // namespace tf::test
