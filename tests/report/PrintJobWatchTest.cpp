// The watch that notices a print job refused at its end by Qt's Windows print engine, which says so
// only in a message.

#include "PrintJobWatch.h"

#include <QDebug>
#include <QPdfWriter>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList s_passedOn;

void recordingHandler(QtMsgType, const QMessageLogContext&, const QString& message)
{
    s_passedOn.append(message);
}

// A handler of the application's own, installed before the watch, for the watch's lifetime.
class PrintJobWatchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_passedOn.clear();
        m_saved = qInstallMessageHandler(recordingHandler);
    }
    void TearDown() override { qInstallMessageHandler(m_saved); }

    // No printer: only the engine's warnings can tell of a refused job.
    QPdfWriter m_device{u"never-written.pdf"_s};

private:
    QtMessageHandler m_saved = nullptr;
};

struct Message
{
    QtMsgType type;
    QString text;
    QString failure; // what the watch makes of it
};

class PrintJobWatchMessage : public PrintJobWatchTest, public ::testing::WithParamInterface<Message>
{};

void sendMessage(QtMsgType type, const QString& text)
{
    switch (type) {
    case QtCriticalMsg:
        qCritical().noquote() << text;
        break;
    case QtWarningMsg:
        qWarning().noquote() << text;
        break;
    default:
        qDebug().noquote() << text;
    }
}

} // namespace

TEST_P(PrintJobWatchMessage, OnlyTheEnginesWarningAtTheJobsEndIsAFailureAndEveryMessageIsPassedOn)
{
    const Message& message = GetParam();
    QString failure;
    {
        const TPrintJobWatch watch(m_device);
        sendMessage(message.type, message.text);
        failure = watch.failure();
    }
    EXPECT_EQ(failure.toStdString(), message.failure.toStdString());
    EXPECT_EQ(s_passedOn, QStringList{message.text});
}

INSTANTIATE_TEST_SUITE_P(
    Messages, PrintJobWatchMessage,
    ::testing::Values(Message{QtCriticalMsg,
                              u"QWin32PrintEngine::end: EndDoc failed (Неверный дескриптор.)"_s,
                              u"EndDoc failed (Неверный дескриптор.)"_s},
                      Message{QtWarningMsg, u"QWin32PrintEngine::end: EndPage failed (0000000000000A1B)"_s,
                              u"EndPage failed (0000000000000A1B)"_s},
                      Message{QtWarningMsg, u"QWin32PrintEngine::newPage: EndPage failed"_s, QString()},
                      Message{QtWarningMsg, u"QFont::setPixelSize: Pixel size <= 0 (0)"_s, QString()},
                      Message{QtDebugMsg, u"QWin32PrintEngine::end: EndDoc failed"_s, QString()}));

TEST_F(PrintJobWatchTest, KeepsTheFirstFailureAndHandsBackThePreviousHandlerWhenItEnds)
{
    {
        const TPrintJobWatch watch(m_device);
        qErrnoWarning("QWin32PrintEngine::end: EndPage failed");
        qErrnoWarning("QWin32PrintEngine::end: EndDoc failed");
        EXPECT_TRUE(watch.failure().startsWith(u"EndPage failed"_s)) << watch.failure().toStdString();
    }
    s_passedOn.clear();
    qWarning("after the watch");
    EXPECT_EQ(s_passedOn, QStringList{u"after the watch"_s});
}
