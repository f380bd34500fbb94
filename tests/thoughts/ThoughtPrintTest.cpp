#include <QTest>

#include "activities/thoughts/ThoughtPrint.h"
#include "support/FakeServices.h"
#include "support/TestMain.h"

using namespace korvel;
using namespace korvel::test;
using namespace korvel::thoughts;

class ThoughtPrintTest : public QObject {
    Q_OBJECT

private slots:
    void linesSplitAtCarriageReturns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << QString() << QStringList{};
        QTest::newRow("one line") << "Be kind" << QStringList{"Be kind"};
        QTest::newRow("two lines") << "Be kind\rto all" << QStringList{"Be kind", "to all"};
        QTest::newRow("trailing CR adds no line") << "Be kind\r" << QStringList{"Be kind"};
        QTest::newRow("two CRs give an empty line") << "a\r\rb" << QStringList{"a", "", "b"};
        QTest::newRow("lone CR") << "\r" << QStringList{""};
    }
    void linesSplitAtCarriageReturns()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(thoughtPageLines(text), lines);
    }

    void printFontFromDisplayFont_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<QString>("expected");
        QTest::newRow("bitmap sans")
            << "MS Sans Serif" << QStringList{} << false << "Times New Roman";
        QTest::newRow("bitmap serif") << "MS Serif" << QStringList{} << false << "Times New Roman";
        QTest::newRow("compared with case") << "ms serif" << QStringList{} << false << "ms serif";
        QTest::newRow("own name") << "Arial" << QStringList{} << false << "Arial";
        QTest::newRow("refused falls back")
            << "Arial" << QStringList{"Arial"} << false << "Times New Roman";
        QTest::newRow("both refused")
            << "Arial" << QStringList{"Arial", "Times New Roman"} << false << "Courier";
        QTest::newRow("no printer") << "Arial" << QStringList{} << true << "Courier";
    }
    void printFontFromDisplayFont()
    {
        QFETCH(QString, display);
        QFETCH(QStringList, refused);
        QFETCH(bool, missing);
        QFETCH(QString, expected);
        FakePrinter printer;
        printer.refusedFonts = refused;
        printer.missing = missing;
        QCOMPARE(choosePrintFont(&printer, display), expected);
        QCOMPARE(choosePrintFont(nullptr, display), QStringLiteral("Courier"));
    }

    void pageCentresEveryLineAndEndsTheDocument()
    {
        FakePrinter printer;
        printer.width = 10000;
        QVERIFY(printThoughtPage(printer, QStringLiteral("Georgia"), 24,
                                 QStringLiteral("Short\r\rA longer line")));
        QCOMPARE(printer.pages.size(), 1);
        const auto& lines = printer.pages.first().lines;
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0].text, QStringLiteral("Short"));
        QCOMPARE(lines[0].x, 5000 - 5 * 240 / 2.0);
        QCOMPARE(lines[1].text, QString());
        QCOMPARE(lines[2].x, 5000 - 13 * 240 / 2.0);
        QCOMPARE(lines[2].font, QStringLiteral("Georgia"));
        QCOMPARE(lines[2].size, 24.0);
    }

    void tooWideLineStartsAtTheMargin()
    {
        FakePrinter printer;
        printer.width = 1000;
        QVERIFY(printThoughtPage(printer, QStringLiteral("Arial"), 24, QString(20, 'W')));
        QCOMPARE(printer.pages.first().lines.first().x, 0.0);
    }

    void autoSizeFitsFortyTwoLetters_data()
    {
        // The fake measures 10 twips per character and point: 42 "n" take 420 twips a point.
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("start");
        QTest::addColumn<int>("fitted");
        QTest::newRow("portrait shrinks") << 10000.0 << 24.0 << 23;
        QTest::newRow("landscape grows") << 14000.0 << 24.0 << 33;
        QTest::newRow("equal width fits") << 10080.0 << 12.0 << 24;
        QTest::newRow("fraction cut off") << 10000.0 << 10.5 << 23;
        QTest::newRow("never below one point") << 100.0 << 24.0 << 1;
    }
    void autoSizeFitsFortyTwoLetters()
    {
        QFETCH(double, width);
        QFETCH(double, start);
        QFETCH(int, fitted);
        FakePrinter printer;
        printer.width = width;
        QCOMPARE(fitPrintFontSize(printer, start), fitted);
        QCOMPARE(printer.size, double(fitted));
    }

    void emptyThoughtStillEndsTheDocumentAndMissingPrinterFails()
    {
        FakePrinter printer;
        QVERIFY(printThoughtPage(printer, QStringLiteral("Arial"), 24, QString()));
        QCOMPARE(printer.pages.size(), 1);
        QVERIFY(printer.pages.first().lines.isEmpty());
        FakePrinter none;
        none.missing = true;
        QVERIFY(!printThoughtPage(none, QStringLiteral("Arial"), 24, QStringLiteral("x")));
    }
};

KORVEL_TEST_CLASS(ThoughtPrintTest)
#include "ThoughtPrintTest.moc"
