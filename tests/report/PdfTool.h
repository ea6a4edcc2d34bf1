#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs one of poppler's command-line tools (pdftotext, pdffonts) on a PDF file, as
//   TOOL OPTIONS... PDF TRAILING...
// and returns what it prints. Throws when the tool cannot run or fails.
// On Windows the tools are the build machine's own, reached through Wine.
QByteArray runPdfTool(const QString& tool, const QStringList& options, const QString& pdfPath,
                      const QStringList& trailing = {});
