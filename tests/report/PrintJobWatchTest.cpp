// The watch that notices a print job refused at its end by Qt's Windows print engine, which says so
// only in a message.

#include "PrintJobWatch.h"

#include <QDebug>
#include <QPdfWriter>
#include <QStringList>

#include <gtest/gtest.h>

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
    QPdfWriter m_device{QStringLiteral("never-written.pdf")};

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
    ::testing::Values(
        Message{QtCriticalMsg, QStringLiteral("QWin32PrintEngine::end: EndDoc failed (Неверный дескриптор.)"),
                QStringLiteral("EndDoc failed (Неверный дескриптор.)")},
        Message{QtWarningMsg, QStringLiteral("QWin32PrintEngine::end: EndPage failed (0000000000000A1B)"),
                QStringLiteral("EndPage failed (0000000000000A1B)")},
        Message{QtWarningMsg, QStringLiteral("QWin32PrintEngine::newPage: EndPage failed"), QString()},
        Message{QtWarningMsg, QStringLiteral("QFont::setPixelSize: Pixel size <= 0 (0)"), QString()},
        Message{QtDebugMsg, QStringLiteral("QWin32PrintEngine::end: EndDoc failed"), QString()}));

TEST_F(PrintJobWatchTest, KeepsTheFirstFailureAndHandsBackThePreviousHandlerWhenItEnds)
{
    {
        const TPrintJobWatch watch(m_device);
        qErrnoWarning("QWin32PrintEngine::end: EndPage failed");
        qErrnoWarning("QWin32PrintEngine::end: EndDoc failed");
        EXPECT_TRUE(watch.failure().startsWith(QStringLiteral("EndPage failed")))
            << watch.failure().toStdString();
    }
    s_passedOn.clear();
    qWarning("after the watch");
    EXPECT_EQ(s_passedOn, QStringList{QStringLiteral("after the watch")});
}
