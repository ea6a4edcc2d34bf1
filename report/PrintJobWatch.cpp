#include "PrintJobWatch.h"

#include <QLatin1String>
#include <QPrinter>

#ifdef OSTRAMEDA_CUPS
#include <cups/cups.h>
#endif

namespace {

TPrintJobWatch* s_watch = nullptr;

// The messages with which Qt's Windows print engine gives up a job at its end (EndPage or EndDoc
// failing): qErrnoWarning() sends them as critical messages.
constexpr QLatin1String JobLostPrefix("QWin32PrintEngine::end: ");

// CUPS's answer to the job that Qt's CUPS engine has just sent, when it was a refusal. The engine
// sends a printer's job as its last request on this thread, so CUPS's last error is that answer.
QString cupsRefusal(const QPagedPaintDevice& device)
{
#ifdef OSTRAMEDA_CUPS
    const auto* printer = dynamic_cast<const QPrinter*>(&device);
    if (printer == nullptr || printer->outputFormat() != QPrinter::NativeFormat)
        return {};
    if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return {};
    return QString::fromLocal8Bit(cupsLastErrorString());
#else
    Q_UNUSED(device);
    return {};
#endif
}

} // namespace

TPrintJobWatch::TPrintJobWatch(const QPagedPaintDevice& device)
    : m_device(device), m_previous(qInstallMessageHandler(&TPrintJobWatch::handle))
{
    Q_ASSERT(s_watch == nullptr);
    s_watch = this;
}

TPrintJobWatch::~TPrintJobWatch()
{
    qInstallMessageHandler(m_previous);
    s_watch = nullptr;
}

QString TPrintJobWatch::failure() const
{
    if (!m_engineWarning.isEmpty())
        return m_engineWarning;
    return cupsRefusal(m_device);
}

void TPrintJobWatch::handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (s_watch == nullptr)
        return;
    const bool warning = type == QtWarningMsg || type == QtCriticalMsg;
    if (warning && message.startsWith(JobLostPrefix) && s_watch->m_engineWarning.isEmpty())
        s_watch->m_engineWarning = message.mid(JobLostPrefix.size());
    if (s_watch->m_previous != nullptr)
        s_watch->m_previous(type, context, message);
}
