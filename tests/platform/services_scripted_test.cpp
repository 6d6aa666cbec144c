/*
 * Checks ScriptedServices, which answers each dialog from queues filled in advance, one queue per
 * kind of request, and records every request. Answers are taken in queue order. A question with no
 * fitting answer gets No, or a cancel that echoes the request, and its Kind is added to
 * unanswered(). Each call also goes into calls() with its Kind and a detail, and URLs, programs,
 * clipboard images and help files are kept in their own lists.
 */
#include "platform/scripted_services.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using Kind = ScriptedServices::Kind;

TEST(ScriptedServices, QuestionsTakeQueuedAnswersInOrderAndRecordTheRequests) {
    ScriptedServices s;
    // The message answers are queued No then Yes and are taken first in, first out.
    s.queueMessageAnswer(MsgAnswer::No);
    s.queueMessageAnswer(MsgAnswer::Yes);

    EXPECT_EQ(showMessage(s, "File exist.Overwrite ?", MsgIcon::None, MsgButtons::YesNo),
              MsgAnswer::No);
    // The optional last argument sets the title, which is recorded as Quit.
    EXPECT_EQ(showMessage(s, "Exit?", MsgIcon::None, MsgButtons::YesNo, "Quit"), MsgAnswer::Yes);

    ASSERT_EQ(s.messages().size(), 2u);
    EXPECT_EQ(s.messages()[0].text, "File exist.Overwrite ?");
    EXPECT_EQ(s.messages()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(s.messages()[0].icon, MsgIcon::None);
    EXPECT_EQ(s.messages()[1].title, "Quit");
    EXPECT_EQ(s.pendingAnswers(), 0);
    EXPECT_TRUE(s.unanswered().empty());
}

TEST(ScriptedServices, OkBoxesNeverTakeAnAnswerMeantForAQuestion) {
    ScriptedServices s;
    s.queueMessageAnswer(MsgAnswer::Yes);

    // An Ok-only box returns Ok without using the queued Yes, which stays pending for the next
    // question.
    EXPECT_EQ(showMessage(s, "Select valid page range.", MsgIcon::Information), MsgAnswer::Ok);
    EXPECT_EQ(s.pendingAnswers(), 1);
    EXPECT_EQ(showMessage(s, "Exit?", MsgIcon::None, MsgButtons::YesNo), MsgAnswer::Yes);
    EXPECT_EQ(s.messageTexts(), QStringList({"Select valid page range.", "Exit?"}));
}

TEST(ScriptedServices, UnansweredQuestionsGetTheSafeDefaultAndAreListed) {
    ScriptedServices s;
    ColorRequest color;
    color.current = rgb(10, 20, 30);
    FontRequest font;
    font.name = "Arial";
    font.size = 12;
    font.bold = true;
    font.charset = 238;
    FileRequest file;
    file.title = "Select new game";
    PrintRequest print;
    print.maxPage = 4;

    // Nothing is queued, so each call gets its default answer and its Kind is listed in call
    // order.
    EXPECT_EQ(showMessage(s, "Exit?", MsgIcon::None, MsgButtons::YesNo), MsgAnswer::No);
    const ColorAnswer c = s.chooseColor(color);
    // A cancelled colour keeps the request's current colour, and a cancelled font copies the name,
    // size, bold and charset from the request.
    EXPECT_TRUE(c.cancelled);
    EXPECT_EQ(c.color, rgb(10, 20, 30));
    const FontChoice f = s.chooseFont(font);
    EXPECT_TRUE(f.cancelled);
    EXPECT_EQ(f.name, "Arial");
    EXPECT_EQ(f.size, 12);
    EXPECT_TRUE(f.bold);
    EXPECT_EQ(f.charset, 238);
    const FileAnswer saved = s.saveFile(file);
    EXPECT_TRUE(saved.cancelled);
    EXPECT_TRUE(saved.path.isEmpty());
    EXPECT_TRUE(s.openFile(file).cancelled);
    EXPECT_TRUE(s.choosePrint(print).cancelled);

    EXPECT_EQ(s.unanswered(), std::vector<Kind>({Kind::Message, Kind::Color, Kind::Font,
                                                 Kind::SaveFile, Kind::OpenFile, Kind::Print}));
}

TEST(ScriptedServices, AnOkQueuedForAYesNoQuestionIsNoAndReportedAsOutOfStep) {
    ScriptedServices s;
    s.queueMessageAnswer(MsgAnswer::Ok);
    // Ok is no answer to a Yes/No question, so No is returned and the question counts as
    // unanswered.
    EXPECT_EQ(showMessage(s, "Exit?", MsgIcon::None, MsgButtons::YesNo), MsgAnswer::No);
    EXPECT_EQ(s.unanswered(), std::vector<Kind>({Kind::Message}));
}

TEST(ScriptedServices, ColourCancelReportsTheDialogsCurrentColour) {
    ScriptedServices s;
    s.queueColor(rgb(255, 0, 0));
    // The queued cancel reports r.current as the colour.
    s.queueColorCancel();
    ColorRequest r;
    r.current = rgb(1, 2, 3);

    const ColorAnswer chosen = s.chooseColor(r);
    EXPECT_FALSE(chosen.cancelled);
    EXPECT_EQ(chosen.color, rgb(255, 0, 0));
    const ColorAnswer cancelled = s.chooseColor(r);
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_EQ(cancelled.color, rgb(1, 2, 3));
    ASSERT_EQ(s.colorRequests().size(), 2u);
    EXPECT_EQ(s.colorRequests()[1].current, rgb(1, 2, 3));
}

TEST(ScriptedServices, FontAnswersAreGivenAsQueued) {
    ScriptedServices s;
    FontChoice times;
    times.name = "Times New Roman";
    times.size = 14;
    times.italic = true;
    times.color = rgb(0, 0, 255);
    s.queueFont(times);
    s.queueFontCancel();
    FontRequest r;
    r.name = "Arial";
    r.size = 12;

    // The queued FontChoice comes back whole, with none of the request's fields mixed in.
    EXPECT_EQ(s.chooseFont(r), times);
    const FontChoice cancelled = s.chooseFont(r);
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_EQ(cancelled.name, "Arial");
    EXPECT_EQ(s.fontRequests().size(), 2u);
}

TEST(ScriptedServices, FileAnswersServeOpenAndSaveInOrder) {
    ScriptedServices s;
    // Open and save share one file queue: the first answer goes to openFile, and the cancel and
    // pic.bmp go to the two saveFile calls. The optional second argument of queueFile sets
    // filterIndex, and fileTitle is the last part of the path.
    s.queueFile("/tmp/plays/zone.rzf");
    s.queueFileCancel();
    s.queueFile("/tmp/out/pic.bmp", 2);
    FileRequest r;
    r.title = "Select existing game";
    r.filter = "Tactiform File (*.rzf)|*.rzf";

    const FileAnswer opened = s.openFile(r);
    EXPECT_FALSE(opened.cancelled);
    EXPECT_EQ(opened.path, "/tmp/plays/zone.rzf");
    EXPECT_EQ(opened.fileTitle, "zone.rzf");
    EXPECT_TRUE(s.saveFile(r).cancelled);
    const FileAnswer saved = s.saveFile(r);
    EXPECT_EQ(saved.fileTitle, "pic.bmp");
    EXPECT_EQ(saved.filterIndex, 2);

    ASSERT_EQ(s.openFileRequests().size(), 1u);
    EXPECT_EQ(s.openFileRequests()[0].filter, "Tactiform File (*.rzf)|*.rzf");
    EXPECT_EQ(s.saveFileRequests().size(), 2u);
    ASSERT_EQ(s.calls().size(), 3u);
    EXPECT_EQ(s.calls()[0].kind, Kind::OpenFile);
    // calls() keeps every dialog in order, with the request title as its detail.
    EXPECT_EQ(s.calls()[0].detail, "Select existing game");
    EXPECT_EQ(s.calls()[2].kind, Kind::SaveFile);
}

TEST(ScriptedServices, PrintAnswersForAllPagesTakeTheRequestsLimits) {
    ScriptedServices s;
    // queuePrintPages gives the chosen range exactly as queued, from 3 to 2 with 2 copies, without
    // reordering it.
    s.queuePrintPages(3, 2, 2);
    PrintAnswer all;
    all.cancelled = false;
    all.copies = 3;
    s.queuePrint(all);
    s.queuePrintCancel();
    PrintRequest r;
    r.minPage = 1;
    r.maxPage = 5;
    r.title = "Tactiform Print";

    const PrintAnswer range = s.choosePrint(r);
    EXPECT_FALSE(range.cancelled);
    EXPECT_TRUE(range.rangeChosen);
    EXPECT_EQ(range.fromPage, 3);
    EXPECT_EQ(range.toPage, 2);
    EXPECT_EQ(range.copies, 2);
    // A queued answer with no range chosen takes fromPage and toPage from the request's minPage
    // and maxPage, here 1 and 5.
    const PrintAnswer whole = s.choosePrint(r);
    EXPECT_FALSE(whole.rangeChosen);
    EXPECT_EQ(whole.fromPage, 1);
    EXPECT_EQ(whole.toPage, 5);
    EXPECT_EQ(whole.copies, 3);
    EXPECT_TRUE(s.choosePrint(r).cancelled);
    EXPECT_EQ(s.printRequests().size(), 3u);
    EXPECT_EQ(s.printRequests()[0].title, "Tactiform Print");
}

TEST(ScriptedServices, OutsideEffectsAreRecordedAndUrlResultIsScripted) {
    ScriptedServices s;
    // openUrl and startProgram return true until setUrlResult or setProgramResult changes the
    // result, and each target is recorded either way.
    EXPECT_TRUE(s.openUrl("http://example.org"));
    s.setUrlResult(false);
    EXPECT_FALSE(s.openUrl("mailto:sales@example.org"));
    EXPECT_TRUE(s.startProgram("/usr/bin/true"));
    s.setProgramResult(false);
    EXPECT_FALSE(s.startProgram("/nowhere/tool"));
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    s.setClipboardImage(image);
    s.showHelp("RZ.hlp");

    EXPECT_EQ(s.urls(), QStringList({"http://example.org", "mailto:sales@example.org"}));
    EXPECT_EQ(s.programs(), QStringList({"/usr/bin/true", "/nowhere/tool"}));
    ASSERT_EQ(s.clipboardImages().size(), 1u);
    EXPECT_EQ(s.clipboardImages()[0], image);
    EXPECT_EQ(s.helpFiles(), QStringList({"RZ.hlp"}));
    // calls() holds two URLs and two programs, then the clipboard at index 4 and help at index 5.
    ASSERT_EQ(s.calls().size(), 6u);
    EXPECT_EQ(s.calls()[4].kind, Kind::Clipboard);
    EXPECT_EQ(s.calls()[5].kind, Kind::Help);
    EXPECT_TRUE(s.unanswered().empty());
}

} // namespace
} // namespace tf
