/*
 * Checks the text of the error box and the message requests that showErrorBox and showMessage send
 * to ScriptedServices, which records each request.
 */
#include "platform/scripted_services.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

TEST(ErrorBox, TextHasTheThreeLinesOfTheCommonErrorBox) {
    EXPECT_EQ(errorBoxText(53, "File not found"),
              "Error: \nError Number:53\nDescription:File not found");
    // An empty description still keeps the Description label, with nothing after it.
    EXPECT_EQ(errorBoxText(-2147024891, ""), "Error: \nError Number:-2147024891\nDescription:");
}

TEST(ErrorBox, DescriptionIsTakenLiterally) {
    // Placeholders such as %1 are not filled in.
    EXPECT_EQ(errorBoxText(5, "bad %1 and %2"),
              "Error: \nError Number:5\nDescription:bad %1 and %2");
}

TEST(ErrorBox, IsOneCriticalOkBoxTitledError) {
    ScriptedServices s;
    showErrorBox(s, 75, "Path/File access error");
    ASSERT_EQ(s.messages().size(), 1u);
    const MessageRequest& m = s.messages()[0];
    EXPECT_EQ(m.title, "Error");
    EXPECT_EQ(m.icon, MsgIcon::Critical);
    EXPECT_EQ(m.buttons, MsgButtons::Ok);
    EXPECT_EQ(m.text, errorBoxText(75, "Path/File access error"));
    // An Ok box takes no queued answer, so nothing is listed as unanswered.
    EXPECT_TRUE(s.unanswered().empty());
}

TEST(ErrorBox, ShowMessageLeavesTheTitleEmptyForTheProgramsOwn) {
    ScriptedServices s;
    showMessage(s, "Select valid page range.", MsgIcon::Information);
    ASSERT_EQ(s.messages().size(), 1u);
    // The title stays empty here; the Qt services then show kProgramTitle in its place, as the
    // Yes/No test on QtServices checks.
    EXPECT_TRUE(s.messages()[0].title.isEmpty());
    EXPECT_EQ(kProgramTitle, "Tactiform");
}

} // namespace
} // namespace tf
