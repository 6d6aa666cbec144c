#include "platform/scripted_services.h"

#include <QFileInfo>

namespace tf {

void ScriptedServices::queueMessageAnswer(MsgAnswer answer) {
    m_messageAnswers.push_back(answer);
}

void ScriptedServices::queueColor(Rgb color) {
    m_colorAnswers.push_back({color, false});
}

void ScriptedServices::queueColorCancel() {
    m_colorAnswers.push_back({0, true});
}

void ScriptedServices::queueFont(const FontChoice& choice) {
    m_fontAnswers.push_back(choice);
}

void ScriptedServices::queueFontCancel() {
    FontChoice cancelled;
    cancelled.cancelled = true;
    m_fontAnswers.push_back(cancelled);
}

void ScriptedServices::queueFile(const QString& path, int filterIndex) {
    m_fileAnswers.push_back({path, filterIndex, false});
}

void ScriptedServices::queueFileCancel() {
    m_fileAnswers.push_back({{}, 1, true});
}

void ScriptedServices::queuePrint(const PrintAnswer& answer) {
    m_printAnswers.push_back(answer);
}

void ScriptedServices::queuePrintPages(int fromPage, int toPage, int copies) {
    PrintAnswer a;
    a.cancelled = false;
    a.rangeChosen = true;
    a.fromPage = fromPage;
    a.toPage = toPage;
    a.copies = copies;
    m_printAnswers.push_back(a);
}

void ScriptedServices::queuePrintCancel() {
    m_printAnswers.push_back(PrintAnswer{});
}

int ScriptedServices::pendingAnswers() const {
    return static_cast<int>(m_messageAnswers.size() + m_colorAnswers.size() + m_fontAnswers.size() +
                            m_fileAnswers.size() + m_printAnswers.size());
}

QStringList ScriptedServices::messageTexts() const {
    QStringList texts;
    for (const MessageRequest& m : m_messages) {
        texts << m.text;
    }
    return texts;
}

MsgAnswer ScriptedServices::message(const MessageRequest& request) {
    m_messages.push_back(request);
    m_calls.push_back({Kind::Message, request.text});
    if (request.buttons == MsgButtons::Ok) {
        return MsgAnswer::Ok;
    }
    if (m_messageAnswers.empty()) {
        m_unanswered.push_back(Kind::Message);
        return MsgAnswer::No;
    }
    const MsgAnswer answer = m_messageAnswers.front();
    m_messageAnswers.pop_front();
    if (answer == MsgAnswer::Ok) {
        // OK is no answer to a Yes/No question: a script that got out of step.
        m_unanswered.push_back(Kind::Message);
        return MsgAnswer::No;
    }
    return answer;
}

ColorAnswer ScriptedServices::chooseColor(const ColorRequest& request) {
    m_colorRequests.push_back(request);
    m_calls.push_back({Kind::Color, {}});
    if (m_colorAnswers.empty()) {
        m_unanswered.push_back(Kind::Color);
        return {request.current, true};
    }
    ColorAnswer answer = m_colorAnswers.front();
    m_colorAnswers.pop_front();
    if (answer.cancelled) {
        answer.color = request.current;
    }
    return answer;
}

FontChoice ScriptedServices::chooseFont(const FontRequest& request) {
    m_fontRequests.push_back(request);
    m_calls.push_back({Kind::Font, request.name});
    const FontChoice fromRequest = cancelledChoice(request);
    if (m_fontAnswers.empty()) {
        m_unanswered.push_back(Kind::Font);
        return fromRequest;
    }
    const FontChoice answer = m_fontAnswers.front();
    m_fontAnswers.pop_front();
    return answer.cancelled ? fromRequest : answer;
}

FileAnswer ScriptedServices::answerFile(const FileRequest& request) {
    FileAnswer answer;
    answer.filterIndex = request.filterIndex;
    if (m_fileAnswers.empty()) {
        return answer;
    }
    const FileScript script = m_fileAnswers.front();
    m_fileAnswers.pop_front();
    if (script.cancelled) {
        return answer;
    }
    answer.path = script.path;
    answer.cancelled = false;
    answer.fileTitle = QFileInfo(script.path).fileName();
    answer.filterIndex = script.filterIndex;
    return answer;
}

FileAnswer ScriptedServices::openFile(const FileRequest& request) {
    m_openRequests.push_back(request);
    m_calls.push_back({Kind::OpenFile, request.title});
    if (m_fileAnswers.empty()) {
        m_unanswered.push_back(Kind::OpenFile);
    }
    return answerFile(request);
}

FileAnswer ScriptedServices::saveFile(const FileRequest& request) {
    m_saveRequests.push_back(request);
    m_calls.push_back({Kind::SaveFile, request.title});
    if (m_fileAnswers.empty()) {
        m_unanswered.push_back(Kind::SaveFile);
    }
    return answerFile(request);
}

PrintAnswer ScriptedServices::choosePrint(const PrintRequest& request) {
    m_printRequests.push_back(request);
    m_calls.push_back({Kind::Print, request.title});
    if (m_printAnswers.empty()) {
        m_unanswered.push_back(Kind::Print);
        return PrintAnswer{};
    }
    PrintAnswer answer = m_printAnswers.front();
    m_printAnswers.pop_front();
    if (!answer.cancelled && !answer.rangeChosen) {
        answer.fromPage = request.minPage;
        answer.toPage = request.maxPage;
    }
    return answer;
}

bool ScriptedServices::openUrl(const QString& url) {
    m_urls << url;
    m_calls.push_back({Kind::Url, url});
    return m_urlResult;
}

bool ScriptedServices::startProgram(const QString& program) {
    m_programs << program;
    m_calls.push_back({Kind::Program, program});
    return m_programResult;
}

void ScriptedServices::setClipboardImage(const QImage& image) {
    m_clipboard.push_back(image);
    m_calls.push_back({Kind::Clipboard, {}});
}

void ScriptedServices::showHelp(const QString& helpFile) {
    m_helpFiles << helpFile;
    m_calls.push_back({Kind::Help, helpFile});
}

} // namespace tf
