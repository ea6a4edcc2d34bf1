#include "PdfTool.h"

#include <QProcess>

#include <stdexcept>

#ifdef Q_OS_WIN
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <windows.h>
#endif

namespace {

[[noreturn]] void toolFailed(const QString& tool, const QString& why)
{
    throw std::runtime_error((tool + QStringLiteral(" failed: ") + why).toStdString());
}

#ifdef Q_OS_WIN

// The Unix name of a Windows file name, as Wine maps it.
QString unixFileName(const QString& path)
{
    using ToUnixName = char*(CDECL*)(LPCWSTR);
    const auto toUnixName = reinterpret_cast<ToUnixName>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!toUnixName)
        throw std::runtime_error("the PDF checks need poppler's tools, which run only under Wine on Windows");
    const QString native = QDir::toNativeSeparators(QDir(path).absolutePath());
    char* unixName = toUnixName(reinterpret_cast<LPCWSTR>(native.utf16()));
    if (!unixName)
        throw std::runtime_error("no Unix file name for " + native.toStdString());
    const QString result = QString::fromUtf8(unixName);
    HeapFree(GetProcessHeap(), 0, unixName);
    return result;
}

QString shellQuoted(QString text)
{
    text.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

#endif

} // namespace

#ifdef Q_OS_WIN

// Wine starts a Unix program detached: there is no process to wait for, no exit code and no pipe.
// The tool therefore runs in a shell script that leaves its output, its messages and, last, its
// exit status in files, which this side waits for.
QByteArray runPdfTool(const QString& tool, const QStringList& options, const QString& pdfPath,
                      const QStringList& trailing)
{
    QTemporaryDir exchange;
    if (!exchange.isValid())
        toolFailed(tool, QStringLiteral("no temporary folder"));
    const QString output = exchange.filePath(QStringLiteral("output"));
    const QString errors = exchange.filePath(QStringLiteral("errors"));
    const QString status = exchange.filePath(QStringLiteral("status"));

    QStringList command{QStringLiteral("/usr/bin/") + tool};
    command << options << unixFileName(pdfPath) << trailing;
    for (QString& word : command)
        word = shellQuoted(word);
    const QString script =
        command.join(QLatin1Char(' ')) + QStringLiteral(" >") + shellQuoted(unixFileName(output)) +
        QStringLiteral(" 2>") + shellQuoted(unixFileName(errors)) + QStringLiteral("\necho $? >") +
        shellQuoted(unixFileName(status) + QStringLiteral(".new")) + QStringLiteral("\nmv ") +
        shellQuoted(unixFileName(status) + QStringLiteral(".new")) + QLatin1Char(' ') +
        shellQuoted(unixFileName(status)) + QLatin1Char('\n');
    const QString scriptPath = exchange.filePath(QStringLiteral("run.sh"));
    QFile scriptFile(scriptPath);
    if (!scriptFile.open(QIODevice::WriteOnly) || scriptFile.write(script.toUtf8()) < 0 ||
        !scriptFile.flush())
        toolFailed(tool, QStringLiteral("cannot write ") + scriptPath);
    scriptFile.close();

    if (!QProcess::startDetached(QStringLiteral("Z:/bin/sh"), {unixFileName(scriptPath)}))
        toolFailed(tool, QStringLiteral("the shell cannot be started"));
    QDeadlineTimer deadline(60000);
    while (!QFile::exists(status)) {
        if (deadline.hasExpired())
            toolFailed(tool, QStringLiteral("no answer in 60 s"));
        QThread::msleep(10);
    }
    if (readAll(status).trimmed() != "0")
        toolFailed(tool, QString::fromLocal8Bit(readAll(errors)));
    return readAll(output);
}

#else

QByteArray runPdfTool(const QString& tool, const QStringList& options, const QString& pdfPath,
                      const QStringList& trailing)
{
    QProcess process;
    process.start(tool, QStringList(options) << pdfPath << trailing);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        toolFailed(tool, QString::fromLocal8Bit(process.readAllStandardError()));
    return process.readAllStandardOutput();
}

#endif
