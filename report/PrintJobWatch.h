#pragma once

#include <QString>
#include <QtGlobal>

class QPagedPaintDevice;

// Watches a print job while it is finished, for a job that the printer did not take. Qt's print
// engines end their painter as if the page had been printed when the print system refuses the
// job, as it does for a queue that rejects jobs: Qt's Windows engine only says in a message that
// EndDoc failed, and its CUPS engine does not look at the answer at all. The watch catches that
// message while it lives (every message still reaches the handler installed before) and asks
// CUPS for its answer. One watch at a time, on the thread that prints.
class TPrintJobWatch
{
public:
    explicit TPrintJobWatch(const QPagedPaintDevice& device);
    ~TPrintJobWatch();
    TPrintJobWatch(const TPrintJobWatch&) = delete;
    TPrintJobWatch& operator=(const TPrintJobWatch&) = delete;

    // Once the painter has ended: the print system's own words for the job it did not take, or
    // empty when it took the job (or the device is no printer).
    QString failure() const;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    const QPagedPaintDevice& m_device;
    QtMessageHandler m_previous;
    QString m_engineWarning;
};
