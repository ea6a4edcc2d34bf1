// The print button at work in a running application: it opens a preview without blocking the
// main window, each print opens a preview of its own that keeps its page, and closing the main
// window ends every preview wait and the application.

#include "AppTestSupport.h"
#include "Application.h"
#include "PrintTestSupport.h"
#include "TForm1.h"
#include "TPrKelForm.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr double SizeLeft = 129.12;
constexpr double IndicatorLettersLeft = 165.10;
constexpr double RowOneTop = 59.27;

QLineEdit* Box(const TForm1& form, int number)
{
    return Control<QLineEdit>(form, ("Edit" + std::to_string(number)).c_str());
}

void ClickPrint(TForm1& form)
{
    QTest::mouseClick(Control<QWidget>(form, "PrintBtn"), Qt::LeftButton);
}

// The application as the program builds it: the main window, then the report object, both kept
// for the run and known by their process-wide references.
class RunningApplication : public testing::Test
{
protected:
    ~RunningApplication() override
    {
        CloseAllPreviews();
        Form1 = nullptr;
        PrKelForm = nullptr;
    }

    int Run()
    {
        return RunApplication([this]() -> QWidget& {
            TForm1& window = CreateObject(m_form, Form1);
            CreateObject(m_report, PrKelForm);
            return window;
        });
    }

    TemporarySettings m_settings;
    FailureRecorder m_failures;
    LoopWatchdog m_watchdog;
    QTemporaryDir m_folder;
    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<TPrKelForm> m_report;
};

TEST_F(RunningApplication, PreviewLeavesTheWindowWorkingAndEachPrintKeepsItsPage)
{
    bool firstPrintReturned = false;
    bool secondPrintReturned = false;
    bool sawBothPreviews = false;

    // Runs inside the second print's preview wait: both previews are open.
    const auto withTwoPreviews = [&](QPrintPreviewDialog* first) {
        const auto leaveAnyway = qScopeGuard([&] { QTest::mouseClick(m_form->ExitBtn, Qt::LeftButton); });
        ASSERT_TRUE(WaitForPreviews(2));
        sawBothPreviews = true;
        QPrintPreviewDialog* second =
            OpenPreviews().front() == first ? OpenPreviews().back() : OpenPreviews().front();
        const PdfPage firstPage = PrintPreview(first, m_folder.filePath(QStringLiteral("first.pdf")));
        const PdfPage secondPage = PrintPreview(second, m_folder.filePath(QStringLiteral("second.pdf")));
        EXPECT_TRUE(WordAt(firstPage, QStringLiteral("170"), SizeLeft, RowOneTop));
        EXPECT_TRUE(WordAt(firstPage, QStringLiteral("ДМ"), IndicatorLettersLeft, RowOneTop));
        EXPECT_FALSE(WordAt(firstPage, QStringLiteral("100"), SizeLeft, RowOneTop));
        EXPECT_TRUE(WordAt(secondPage, QStringLiteral("100"), SizeLeft, RowOneTop));
        EXPECT_TRUE(WordAt(secondPage, QStringLiteral("ДЖ"), IndicatorLettersLeft, RowOneTop));
        // Closing the main window, as its exit button does, ends both waits and the application.
    };

    // Runs inside the first print's preview wait.
    const auto withOnePreview = [&] {
        const auto leaveOnFailure = qScopeGuard([&] {
            if (!sawBothPreviews)
                m_form->close();
        });
        ASSERT_TRUE(WaitForPreviews(1)) << "no preview opened";
        QPrintPreviewDialog* first = OpenPreviews().front();
        EXPECT_FALSE(first->isModal());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

        // The window recomputes while the preview is open; the report keeps what was printed.
        QLineEdit* edit = Box(*m_form, 1);
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("100"));
        EXPECT_EQ(Box(*m_form, 12)->text(), QStringLiteral("     ДЖ"));
        EXPECT_EQ(Control<QLabel>(*m_form, "Label1")->text(), QStringLiteral("0"));
        EXPECT_EQ(Control<QLabel>(*m_form, "Label4")->text(), QStringLiteral("1"));
        EXPECT_EQ(m_report->QRLabel68->text(), QStringLiteral("170"));
        EXPECT_EQ(m_report->QRLabel93->text(), QStringLiteral("     ДМ"));
        EXPECT_EQ(m_report->QRLabel118->text(), QStringLiteral("1"));
        EXPECT_EQ(m_report->QRLabel121->text(), QStringLiteral("0"));

        QTimer::singleShot(0, [&, first] { withTwoPreviews(first); });
        ClickPrint(*m_form);
        secondPrintReturned = true;
    };

    QTimer::singleShot(0, [&] {
        EXPECT_EQ(OpenPreviews().size(), 0) << "the report shows nothing before a print";
        QTest::keyClicks(Box(*m_form, 1), QStringLiteral("170"));
        QTimer::singleShot(0, withOnePreview);
        ClickPrint(*m_form);
        firstPrintReturned = true;
    });

    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(PrKelForm, m_report.get());
    EXPECT_TRUE(sawBothPreviews);
    EXPECT_TRUE(secondPrintReturned);
    EXPECT_TRUE(firstPrintReturned);
    EXPECT_TRUE(OpenPreviews().isEmpty());
    EXPECT_FALSE(m_form->isVisible());
    EXPECT_TRUE(m_failures.Shown().isEmpty()) << m_failures.Shown().join(u'\n').toStdString();
}

TEST_F(RunningApplication, ClosingThePreviewReturnsToTheWindow)
{
    bool printReturned = false;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [] {
            ASSERT_TRUE(WaitForPreviews(1));
            OpenPreviews().front()->close();
        });
        ClickPrint(*m_form);
        printReturned = true;
        EXPECT_TRUE(m_form->isVisible());
        QTest::mouseClick(m_form->ExitBtn, Qt::LeftButton);
    });
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(printReturned);
    EXPECT_TRUE(m_failures.Shown().isEmpty());
}

TEST(PrintButton, FailureOfThePrintCommandGoesToTheFailureDisplayAndTheWindowWorksOn)
{
    // Without a report object the command fails: the failure must reach the display through the
    // handler's guard, not escape into the event loop.
    FailureRecorder failures;
    TForm1 form(NoSettingsKey);
    ASSERT_EQ(PrKelForm, nullptr);
    ClickPrint(form);
    EXPECT_EQ(failures.Shown(), QStringList(QStringLiteral("The report object does not exist.")));
    EXPECT_TRUE(OpenPreviews().isEmpty());

    QTest::keyClicks(Box(form, 1), QStringLiteral("170"));
    EXPECT_EQ(Box(form, 12)->text(), QStringLiteral("     ДМ"));
}

} // namespace
