#pragma once
// Services for tests: every modal question is answered from a script queued
// beforehand, and every request and outside effect is recorded so a test can
// check what the program asked and did. Nothing is shown and nothing leaves
// the process.
//
// Each kind of dialog has its own queue, answered in order. A question with no
// queued answer gets the safe default (No for a Yes/No question, cancel for a
// dialog) and is listed in unanswered(). A message box with only an OK button
// has one possible answer: it never takes an answer from the queue.

#include "platform/services.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

namespace tf {

class ScriptedServices : public Services {
public:
    enum class Kind {
        Message,
        Color,
        Font,
        OpenFile,
        SaveFile,
        Print,
        Url,
        Program,
        Clipboard,
        Help
    };
    // One entry per call, in the order the calls came.
    struct Call {
        Kind kind;
        QString detail; // message text, dialog title, address, program or help file
    };

    // Answers.
    void queueMessageAnswer(MsgAnswer answer);
    void queueColor(Rgb color); // the user picks this colour
    void queueColorCancel();
    void queueFont(const FontChoice& choice); // cancelled in the choice means cancel
    void queueFontCancel();
    void queueFile(const QString& path, int filterIndex = 1); // for the next open or save dialog
    void queueFileCancel();
    // Taken as given; an answer for all pages (rangeChosen false) gets the
    // request's page limits as its range when it is used.
    void queuePrint(const PrintAnswer& answer);
    void queuePrintPages(int fromPage, int toPage, int copies = 1);
    void queuePrintCancel();
    void setUrlResult(bool accepted) { m_urlResult = accepted; }
    void setProgramResult(bool started) { m_programResult = started; }

    // Answers still waiting in the queues.
    int pendingAnswers() const;
    // The kinds of questions that found no queued answer, in order.
    const std::vector<Kind>& unanswered() const { return m_unanswered; }

    // Records.
    const std::vector<Call>& calls() const { return m_calls; }
    const std::vector<MessageRequest>& messages() const { return m_messages; }
    const std::vector<ColorRequest>& colorRequests() const { return m_colorRequests; }
    const std::vector<FontRequest>& fontRequests() const { return m_fontRequests; }
    const std::vector<FileRequest>& openFileRequests() const { return m_openRequests; }
    const std::vector<FileRequest>& saveFileRequests() const { return m_saveRequests; }
    const std::vector<PrintRequest>& printRequests() const { return m_printRequests; }
    const QStringList& urls() const { return m_urls; }
    const QStringList& programs() const { return m_programs; }
    const std::vector<QImage>& clipboardImages() const { return m_clipboard; }
    const QStringList& helpFiles() const { return m_helpFiles; }
    // The texts of every message box asked so far, in order.
    QStringList messageTexts() const;

    // A ManualTimer: the test ticks it by hand.
    std::unique_ptr<ClockTimer> createTimer() override { return std::make_unique<ManualTimer>(); }

    MsgAnswer message(const MessageRequest& request) override;
    ColorAnswer chooseColor(const ColorRequest& request) override;
    FontChoice chooseFont(const FontRequest& request) override;
    FileAnswer openFile(const FileRequest& request) override;
    FileAnswer saveFile(const FileRequest& request) override;
    PrintAnswer choosePrint(const PrintRequest& request) override;
    bool openUrl(const QString& url) override;
    bool startProgram(const QString& program) override;
    void setClipboardImage(const QImage& image) override;
    void showHelp(const QString& helpFile) override;

private:
    struct FileScript {
        QString path;
        int filterIndex = 1;
        bool cancelled = false;
    };
    FileAnswer answerFile(const FileRequest& request);

    std::deque<MsgAnswer> m_messageAnswers;
    std::deque<ColorAnswer> m_colorAnswers; // color unused when cancelled
    std::deque<FontChoice> m_fontAnswers;
    std::deque<FileScript> m_fileAnswers;
    std::deque<PrintAnswer> m_printAnswers;
    bool m_urlResult = true;
    bool m_programResult = true;

    std::vector<Kind> m_unanswered;
    std::vector<Call> m_calls;
    std::vector<MessageRequest> m_messages;
    std::vector<ColorRequest> m_colorRequests;
    std::vector<FontRequest> m_fontRequests;
    std::vector<FileRequest> m_openRequests;
    std::vector<FileRequest> m_saveRequests;
    std::vector<PrintRequest> m_printRequests;
    QStringList m_urls;
    QStringList m_programs;
    std::vector<QImage> m_clipboard;
    QStringList m_helpFiles;
};

} // namespace tf
