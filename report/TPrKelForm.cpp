#include "TPrKelForm.h"

#include <QPageLayout>
#include <QPageSize>

namespace {

TReportPageSetup letterPortrait()
{
    TReportPageSetup setup;
    setup.layout = QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                               QPageLayout::Millimeter);
    return setup; // empty title, one copy, single-sided, all pages, first tray
}

// Rows stand a quarter inch apart.
constexpr Mm100 rowTop(int row)
{
    return 59.27_mm + (row - 1) * 6.35_mm;
}

constexpr Mm100 NumberLeft = 19.05_mm;
constexpr Mm100 TwoDigitNumberLeft = 16.93_mm; // one cell further left, so that the points line up
constexpr Mm100 NameLeft = 29.63_mm;
constexpr Mm100 SizeLeft = 129.12_mm;
constexpr Mm100 IndicatorLeft = 154.52_mm;
constexpr Mm100 HeadTop = 46.57_mm;
constexpr Mm100 SecondHeadTop = 50.80_mm;

constexpr Mm100 LegendLeft = 21.17_mm;
constexpr Mm100 SecondLegendLeft = 114.30_mm;
// 28 cells after the legend's left edge: one blank cell after its closing dash.
constexpr Mm100 CountLeft = 80.43_mm;
constexpr Mm100 SecondCountLeft = 173.57_mm;
constexpr Mm100 LegendTop1 = 137.58_mm;
constexpr Mm100 LegendTop2 = 143.93_mm;
constexpr Mm100 LegendTop3 = 150.28_mm;

constexpr Mm100 SexLineTop = 160.87_mm;
constexpr Mm100 SignatureTop = 171.45_mm;

constexpr Mm100 TableLeft = 14.82_mm;
constexpr Mm100 TableTop = 44.45_mm;
constexpr Mm100 TableWidth = 173.83_mm;
constexpr Mm100 TableHeight = 85.99_mm;
constexpr Mm100 LineBoxThickness = 2.38_mm;

constexpr auto Bold12 = TReportFontStyle::Bold12;

} // namespace

TPrKelForm::TPrKelForm(QObject* parent)
    : TReportPage(QStringLiteral("PrKelForm"), letterPortrait(), parent),
      QRLabel1(addLabel(QStringLiteral("QRLabel1"),
                        QStringLiteral("Медико - криминалистическое отделение * Кредонское Обл. Бюро СМЭ"),
                        21.17_mm, 12.70_mm, Bold12)),
      QRLabel2(
          addLabel(QStringLiteral("QRLabel2"),
                   QStringLiteral("ПОКАЗАТЕЛИ ДИАГНОСТИЧЕСКИХ РАЗМЕРОВ ЛОПАТКИ ПРИ УСТАНОВЛЕНИИ ПОЛОВОЙ"),
                   33.87_mm, 19.05_mm)),
      QRLabel3(addLabel(QStringLiteral("QRLabel3"), QStringLiteral("ПРИНАДЛЕЖНОСТИ ( В ММ )"), 67.73_mm,
                        25.40_mm)),
      QRLabel4(addLabel(QStringLiteral("QRLabel4"), QStringLiteral("Приложение №"), 80.43_mm, 31.75_mm)),
      QRLabel5(addLabel(QStringLiteral("QRLabel5"), QStringLiteral("к заключению эксперта ( к акту ) №"),
                        67.73_mm, 35.98_mm)),

      QRLabel62(addLabel(QStringLiteral("QRLabel62"), QStringLiteral("Д.М. - достоверно мужской -"),
                         LegendLeft, LegendTop1)),
      QRLabel63(addLabel(QStringLiteral("QRLabel63"), QStringLiteral("В.М. - вероятно мужской   -"),
                         LegendLeft, LegendTop2)),
      QRLabel64(addLabel(QStringLiteral("QRLabel64"), QStringLiteral("Д.Ж. - достоверно женский -"),
                         SecondLegendLeft, LegendTop1)),
      QRLabel65(addLabel(QStringLiteral("QRLabel65"), QStringLiteral("В.Ж. - вероятно женский   -"),
                         SecondLegendLeft, LegendTop2)),
      QRLabel66(addLabel(QStringLiteral("QRLabel66"), QStringLiteral("Н.П. - неопределенный     -"),
                         LegendLeft, LegendTop3)),
      QRLabel67(addLabel(QStringLiteral("QRLabel67"), QStringLiteral("Судебно-медицинский эксперт"), 25.40_mm,
                         SignatureTop)),

      QRLabel118(addLabel(QStringLiteral("QRLabel118"), QStringLiteral("0"), CountLeft, LegendTop1)),
      QRLabel119(addLabel(QStringLiteral("QRLabel119"), QStringLiteral("0"), CountLeft, LegendTop2)),
      QRLabel120(addLabel(QStringLiteral("QRLabel120"), QStringLiteral("0"), CountLeft, LegendTop3)),
      QRLabel121(addLabel(QStringLiteral("QRLabel121"), QStringLiteral("0"), SecondCountLeft, LegendTop1)),
      QRLabel122(addLabel(QStringLiteral("QRLabel122"), QStringLiteral("0"), SecondCountLeft, LegendTop2)),
      // The marks stand in the third cell after their words, over blank cells of the sex line.
      QRLabel123(addLabel(QStringLiteral("QRLabel123"),
                          QStringLiteral("Пол       мужской              женский           неопределенный"),
                          23.28_mm, SexLineTop)),
      QRLabel124(addLabel(QStringLiteral("QRLabel124"), QStringLiteral("*"), 63.50_mm, SexLineTop, Bold12)),
      QRLabel125(addLabel(QStringLiteral("QRLabel125"), QStringLiteral("*"), 107.95_mm, SexLineTop, Bold12)),
      QRLabel126(addLabel(QStringLiteral("QRLabel126"), QStringLiteral("*"), 160.87_mm, SexLineTop, Bold12)),
      QRLabel127(addLabel(QStringLiteral("QRLabel127"), QStringLiteral("Fio"), 131.23_mm, SignatureTop)),

      QRShape1(addShape(QStringLiteral("QRShape1"), TShapeKind::Rectangle, TableLeft, TableTop, TableWidth,
                        TableHeight)),
      QRShape2(addShape(QStringLiteral("QRShape2"), TShapeKind::Rectangle, 114.30_mm, TableTop, 36.25_mm,
                        TableHeight)),
      QRShape3(addShape(QStringLiteral("QRShape3"), TShapeKind::VerticalLine, 25.40_mm, TableTop,
                        LineBoxThickness, TableHeight)),

      QRLabel6(addLabel(QStringLiteral("QRLabel6"), QStringLiteral("№"), 19.05_mm, HeadTop)),
      QRLabel7(addLabel(QStringLiteral("QRLabel7"), QStringLiteral("п/п"), 16.93_mm, SecondHeadTop)),
      QRShape4(addShape(QStringLiteral("QRShape4"), TShapeKind::HorizontalLine, TableLeft, 55.03_mm,
                        TableWidth, LineBoxThickness)),

      QRLabel8(addLabel(QStringLiteral("QRLabel8"), QStringLiteral("Наименование"), NameLeft, HeadTop)),
      QRLabel9(addLabel(QStringLiteral("QRLabel9"), QStringLiteral("диагностических размеров"), NameLeft,
                        SecondHeadTop)),
      QRLabel10(addLabel(QStringLiteral("QRLabel10"), QStringLiteral("Размер"), 124.88_mm, HeadTop)),
      QRLabel11(addLabel(QStringLiteral("QRLabel11"), QStringLiteral("Показатель"), 158.75_mm, HeadTop)),
      QRLabel12(addLabel(QStringLiteral("QRLabel12"), QStringLiteral("1."), NumberLeft, rowTop(1))),
      QRLabel13(addLabel(QStringLiteral("QRLabel13"), QStringLiteral("2."), NumberLeft, rowTop(2))),
      QRLabel14(addLabel(QStringLiteral("QRLabel14"), QStringLiteral("3."), NumberLeft, rowTop(3))),
      QRLabel15(addLabel(QStringLiteral("QRLabel15"), QStringLiteral("4."), NumberLeft, rowTop(4))),
      QRLabel16(addLabel(QStringLiteral("QRLabel16"), QStringLiteral("5."), NumberLeft, rowTop(5))),
      QRLabel17(addLabel(QStringLiteral("QRLabel17"), QStringLiteral("6."), NumberLeft, rowTop(6))),
      QRLabel18(addLabel(QStringLiteral("QRLabel18"), QStringLiteral("7."), NumberLeft, rowTop(7))),
      QRLabel19(addLabel(QStringLiteral("QRLabel19"), QStringLiteral("8."), NumberLeft, rowTop(8))),
      QRLabel20(addLabel(QStringLiteral("QRLabel20"), QStringLiteral("9."), NumberLeft, rowTop(9))),
      QRLabel21(addLabel(QStringLiteral("QRLabel21"), QStringLiteral("10."), TwoDigitNumberLeft, rowTop(10))),
      QRLabel22(addLabel(QStringLiteral("QRLabel22"), QStringLiteral("11."), TwoDigitNumberLeft, rowTop(11))),

      QRLabel37(addLabel(QStringLiteral("QRLabel37"), QStringLiteral("Проекционная ширина суставной впадины"),
                         NameLeft, rowTop(11))),
      QRLabel52(addLabel(QStringLiteral("QRLabel52"), QStringLiteral("Высота"), NameLeft, rowTop(1))),
      QRLabel53(addLabel(QStringLiteral("QRLabel53"), QStringLiteral("Ширина"), NameLeft, rowTop(2))),
      QRLabel54(
          addLabel(QStringLiteral("QRLabel54"), QStringLiteral("Длина латерного края"), NameLeft, rowTop(3))),
      QRLabel55(
          addLabel(QStringLiteral("QRLabel55"), QStringLiteral("Длина верхнего края"), NameLeft, rowTop(4))),
      QRLabel56(addLabel(QStringLiteral("QRLabel56"), QStringLiteral("Ширина подостной ямки"), NameLeft,
                         rowTop(5))),
      QRLabel57(addLabel(QStringLiteral("QRLabel57"), QStringLiteral("Ширина надостной ямки"), NameLeft,
                         rowTop(6))),
      QRLabel58(addLabel(QStringLiteral("QRLabel58"), QStringLiteral("Длина лопаточной ости"), NameLeft,
                         rowTop(7))),
      QRLabel59(addLabel(QStringLiteral("QRLabel59"), QStringLiteral("Длина плечевого отростка"), NameLeft,
                         rowTop(8))),
      QRLabel60(addLabel(QStringLiteral("QRLabel60"), QStringLiteral("Длина клювовидного отростка"), NameLeft,
                         rowTop(9))),
      QRLabel61(addLabel(QStringLiteral("QRLabel61"), QStringLiteral("Длина суставной впадины"), NameLeft,
                         rowTop(10))),

      QRLabel68(addLabel(QStringLiteral("QRLabel68"), QStringLiteral("0"), SizeLeft, rowTop(1))),
      QRLabel69(addLabel(QStringLiteral("QRLabel69"), QStringLiteral("0"), SizeLeft, rowTop(2))),
      QRLabel70(addLabel(QStringLiteral("QRLabel70"), QStringLiteral("0"), SizeLeft, rowTop(3))),
      QRLabel71(addLabel(QStringLiteral("QRLabel71"), QStringLiteral("0"), SizeLeft, rowTop(4))),
      QRLabel72(addLabel(QStringLiteral("QRLabel72"), QStringLiteral("0"), SizeLeft, rowTop(5))),
      QRLabel73(addLabel(QStringLiteral("QRLabel73"), QStringLiteral("0"), SizeLeft, rowTop(6))),
      QRLabel74(addLabel(QStringLiteral("QRLabel74"), QStringLiteral("0"), SizeLeft, rowTop(7))),
      QRLabel75(addLabel(QStringLiteral("QRLabel75"), QStringLiteral("0"), SizeLeft, rowTop(8))),
      QRLabel76(addLabel(QStringLiteral("QRLabel76"), QStringLiteral("0"), SizeLeft, rowTop(9))),
      QRLabel77(addLabel(QStringLiteral("QRLabel77"), QStringLiteral("0"), SizeLeft, rowTop(10))),
      QRLabel78(addLabel(QStringLiteral("QRLabel78"), QStringLiteral("0"), SizeLeft, rowTop(11))),

      QRLabel93(addLabel(QStringLiteral("QRLabel93"), QStringLiteral("0"), IndicatorLeft, rowTop(1))),
      QRLabel94(addLabel(QStringLiteral("QRLabel94"), QStringLiteral("0"), IndicatorLeft, rowTop(2))),
      QRLabel95(addLabel(QStringLiteral("QRLabel95"), QStringLiteral("0"), IndicatorLeft, rowTop(3))),
      QRLabel96(addLabel(QStringLiteral("QRLabel96"), QStringLiteral("0"), IndicatorLeft, rowTop(4))),
      QRLabel97(addLabel(QStringLiteral("QRLabel97"), QStringLiteral("0"), IndicatorLeft, rowTop(5))),
      QRLabel98(addLabel(QStringLiteral("QRLabel98"), QStringLiteral("0"), IndicatorLeft, rowTop(6))),
      QRLabel99(addLabel(QStringLiteral("QRLabel99"), QStringLiteral("0"), IndicatorLeft, rowTop(7))),
      QRLabel100(addLabel(QStringLiteral("QRLabel100"), QStringLiteral("0"), IndicatorLeft, rowTop(8))),
      QRLabel101(addLabel(QStringLiteral("QRLabel101"), QStringLiteral("0"), IndicatorLeft, rowTop(9))),
      QRLabel102(addLabel(QStringLiteral("QRLabel102"), QStringLiteral("0"), IndicatorLeft, rowTop(10))),
      QRLabel103(addLabel(QStringLiteral("QRLabel103"), QStringLiteral("0"), IndicatorLeft, rowTop(11))),

      MasterTable(new TReportTable(QStringLiteral("MasterTable"), this))
{
    // Only one of the marks is ever printed, after the sex the expert concludes.
    QRLabel124->setEnabled(false);
    QRLabel125->setEnabled(false);
    QRLabel126->setEnabled(false);
}
