#include "PdfReader.h"

#include "PdfTool.h"
#include "TReportPage.h"

#include <QPdfWriter>
#include <QXmlStreamReader>

#include <stdexcept>

namespace {

double number(const QXmlStreamAttributes& attributes, QLatin1String name)
{
    return attributes.value(name).toDouble();
}

} // namespace

std::vector<PdfPage> readPdfWords(const QString& pdfPath)
{
    const QByteArray layout = runPdfTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout")},
                                         pdfPath, {QStringLiteral("-")});

    std::vector<PdfPage> pages;
    QXmlStreamReader reader(layout);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto attributes = reader.attributes();
        if (reader.name() == u"page") {
            pages.push_back({number(attributes, QLatin1String("width")),
                             number(attributes, QLatin1String("height")),
                             {}});
        } else if (reader.name() == u"word" && !pages.empty()) {
            PdfWord word{{},
                         number(attributes, QLatin1String("xMin")),
                         number(attributes, QLatin1String("yMin")),
                         number(attributes, QLatin1String("xMax")),
                         number(attributes, QLatin1String("yMax"))};
            word.text = reader.readElementText();
            pages.back().words.push_back(word);
        }
    }
    if (reader.hasError())
        throw std::runtime_error("pdftotext output is not readable: " + reader.errorString().toStdString());
    return pages;
}

QStringList pdfFontNames(const QString& pdfPath)
{
    const QStringList lines = QString::fromUtf8(runPdfTool(QStringLiteral("pdffonts"), {}, pdfPath))
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList names;
    // Two heading lines, then one font a line, its name first.
    for (qsizetype i = 2; i < lines.size(); ++i)
        names << lines[i].section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    return names;
}

QString writeReportPdf(const TReportPage& report, const QString& folder, const QString& name)
{
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".pdf");
    QPdfWriter writer(path);
    report.layOut(writer);
    return path;
}

std::vector<ExpectedWord> wordsOf(const QString& text, double leftMm, double topMm, int pointSize)
{
    const double cellMm = 0.6 * pointSize * 25.4 / 72.0;
    std::vector<ExpectedWord> words;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool blank = i == text.size() || text.at(i) == u' ';
        if (!blank && start < 0)
            start = i;
        if (blank && start >= 0) {
            words.push_back({text.mid(start, i - start), leftMm + start * cellMm, topMm});
            start = -1;
        }
    }
    return words;
}
