#include "dialogs/frm_about.h"
#include "dialogs/web_links.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace tf {
namespace {

// Records what the About box and the links ask of the desktop.
class RecordingServices : public Services {
public:
    bool urlResult = true;
    bool startResult = true;
    std::vector<MessageRequest> messages;
    std::vector<QString> urls;
    std::vector<QString> started;

    MsgAnswer message(const MessageRequest& r) override {
        messages.push_back(r);
        return MsgAnswer::Ok;
    }
    ColorAnswer chooseColor(const ColorRequest& r) override { return {r.current, true}; }
    FontChoice chooseFont(const FontRequest&) override { return FontChoice{{}, true}; }
    FileAnswer openFile(const FileRequest&) override { return {}; }
    FileAnswer saveFile(const FileRequest&) override { return {}; }
    PrintAnswer choosePrint(const PrintRequest&) override { return {}; }
    bool openUrl(const QString& url) override {
        urls.push_back(url);
        return urlResult;
    }
    bool startProgram(const QString& program) override {
        started.push_back(program);
        return startResult;
    }
    void setClipboardImage(const QImage&) override {}
    void showHelp(const QString&) override {}
};

class FakeRegistry : public Registry {
public:
    std::map<std::pair<std::string, std::string>, RegistryValue> values;
    bool keyExists(std::int32_t, const std::string& key) const override {
        for (const auto& [k, v] : values) {
            if (k.first == key) {
                return true;
            }
        }
        return false;
    }
    std::optional<RegistryValue> value(std::int32_t, const std::string& key,
                                       const std::string& name) const override {
        auto it = values.find({key, name});
        if (it == values.end()) {
            return std::nullopt;
        }
        return it->second;
    }
};

const std::string kPlace1 = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kPlace2 = "SOFTWARE\\Microsoft\\Shared Tools Location";

TEST(WebLinks, PrefixesAreAddedOnlyWhenMissing) {
    struct Case {
        QString in, web, mail;
    } cases[] = {
        {"www.tactiform.example", "http://www.tactiform.example", "mailto:www.tactiform.example"},
        {"HTTP://A.EXAMPLE", "HTTP://A.EXAMPLE", "mailto:HTTP://A.EXAMPLE"},
        {"https://b.example", "https://b.example", "mailto:https://b.example"},
        {"MAILTO:x@y.example", "http://MAILTO:x@y.example", "MAILTO:x@y.example"},
        {"sales@tactiform.example", "http://sales@tactiform.example",
         "mailto:sales@tactiform.example"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(webPageTarget(c.in), c.web) << c.in.toStdString();
        EXPECT_EQ(mailTarget(c.in), c.mail) << c.in.toStdString();
    }
}

TEST(WebLinks, FailuresTellWhereToGo) {
    RecordingServices s;
    s.urlResult = false;
    EXPECT_FALSE(openWebPage(s, "www.tactiform.example"));
    EXPECT_FALSE(sendMail(s, "sales@tactiform.example"));
    ASSERT_EQ(s.urls.size(), 2u);
    EXPECT_EQ(s.urls[1], "mailto:sales@tactiform.example");
    ASSERT_EQ(s.messages.size(), 2u);
    EXPECT_EQ(s.messages[0].text, "Error.Check your default web browser.\nPlease,visit web "
                                  "page:http://www.tactiform.example");
    EXPECT_EQ(s.messages[1].text, "Error.Check your default email client.\nPlease,send email "
                                  "to:sales@tactiform.example");
    EXPECT_EQ(s.messages[0].icon, MsgIcon::Information);
    EXPECT_TRUE(s.messages[0].title.isEmpty()); // the program's title
}

TEST(WebLinks, SuccessSaysNothing) {
    RecordingServices s;
    EXPECT_TRUE(openWebPage(s, "http://x.example"));
    EXPECT_TRUE(sendMail(s, "mailto:y@x.example"));
    EXPECT_TRUE(s.messages.empty());
}

TEST(AboutBox, LoadSetsCaptionVersionAndTitle) {
    RecordingServices s;
    FakeRegistry r;
    frmAbout box(s, r);
    EXPECT_EQ(box.windowTitle(), "About Tactiform");
    EXPECT_EQ(box.lblVersion()->text(), "Version 3.0.0");
    EXPECT_EQ(box.lblTitle()->text(), "Tactiform");
    EXPECT_TRUE(box.lblDescription()->text().contains("Europe type  in top"));
}

TEST(AboutBox, SysInfoUsesFirstPlaceThenSecondElseSaysUnavailable) {
    {
        RecordingServices s;
        FakeRegistry r;
        r.values[{kPlace1, "PATH"}] = RegistryValue{REG_SZ, "/usr/bin/hardinfo", 0};
        StartSysInfo(s, r);
        ASSERT_EQ(s.started.size(), 1u);
        EXPECT_EQ(s.started[0], "/usr/bin/hardinfo");
        EXPECT_TRUE(s.messages.empty());
    }
    {
        RecordingServices s;
        FakeRegistry r;
        r.values[{kPlace2, "MSINFO"}] = RegistryValue{REG_SZ, "/opt/tools", 0};
        StartSysInfo(s, r, [](const QString& f) { return f == "/opt/tools/MSINFO32.EXE"; });
        ASSERT_EQ(s.started.size(), 1u);
        EXPECT_EQ(s.started[0], "/opt/tools/MSINFO32.EXE");
    }
    {
        RecordingServices s;
        FakeRegistry r;
        r.values[{kPlace2, "MSINFO"}] = RegistryValue{REG_SZ, "/opt/tools", 0};
        StartSysInfo(s, r, [](const QString&) { return false; });
        EXPECT_TRUE(s.started.empty());
        ASSERT_EQ(s.messages.size(), 1u);
        EXPECT_EQ(s.messages[0].text, "System Information Is Unavailable At This Time");
        EXPECT_EQ(s.messages[0].icon, MsgIcon::None);
    }
    {
        RecordingServices s;
        FakeRegistry r;
        StartSysInfo(s, r);
        ASSERT_EQ(s.messages.size(), 1u);
        EXPECT_EQ(s.messages[0].text, "System Information Is Unavailable At This Time");
    }
}

TEST(Registry, SystemRegistryAnswersFromThePath) {
    SystemRegistry none([](const QString&) { return QString(); });
    std::string v = "old";
    EXPECT_FALSE(GetKeyValue(none, HKEY_LOCAL_MACHINE, kPlace1, "PATH", v));
    EXPECT_EQ(v, "");
    SystemRegistry some([](const QString& n) {
        return n == "kinfocenter" ? QString("/usr/bin/kinfocenter") : QString();
    });
    EXPECT_TRUE(GetKeyValue(some, HKEY_LOCAL_MACHINE, kPlace1, "path", v));
    EXPECT_EQ(v, "/usr/bin/kinfocenter");
    EXPECT_FALSE(GetKeyValue(some, HKEY_LOCAL_MACHINE, kPlace2, "MSINFO", v));
}

TEST(Registry, NumbersComeBackAsDecimalText) {
    FakeRegistry r;
    r.values[{"K", "N"}] = RegistryValue{REG_DWORD, "", 4096};
    std::string v;
    EXPECT_TRUE(GetKeyValue(r, HKEY_LOCAL_MACHINE, "K", "N", v));
    EXPECT_EQ(v, "4096");
}

} // namespace
} // namespace tf
