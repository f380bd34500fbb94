#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/PrintModule.h"
#include "platform/TextPrinter.h"
#include "support/TestMain.h"

using namespace korvel;

// The Qt printer, sent to a PDF file: the text surface measures, moves and ends a document.
class TextPrinterTest : public QObject {
    Q_OBJECT

private slots:
    void printsAPageToPdf()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.pdf"));
        auto printer = makeQtTextPrinter(path);
        QVERIFY(!printer->endDocument()); // nothing begun yet
        QVERIFY(printer->setFontName(QStringLiteral("Times New Roman")));
        QVERIFY(!printer->setFontName(QStringLiteral("  ")));
        QVERIFY(printer->setFontSize(24));
        QVERIFY(printer->printableWidth() > 5000);
        const double wide = printer->textWidth(QStringLiteral("Calendar Function Printout"));
        QVERIFY(wide > printer->textWidth(QStringLiteral("Calendar")));
        // Measuring starts no document.
        QVERIFY(!QFile::exists(path));
        QVERIFY(!printer->endDocument());
        QVERIFY(printer->setCurrentX(1000));
        QVERIFY(printer->printLine(QStringLiteral("Title")));
        QCOMPARE(printer->currentX(), 0.0);
        QVERIFY(printer->currentY() > 0);
        QVERIFY(printer->endDocument());
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        QCOMPARE(printer->currentY(), 0.0);
        // The paper of every printout of the program.
        const QSize paper = printPageSize().sizePoints();
        const qsizetype box = bytes.indexOf("/MediaBox");
        QVERIFY(box >= 0);
        const QByteArray mediaBox = bytes.mid(box, bytes.indexOf(']', box) - box + 1);
        const QList<QByteArray> corners =
            mediaBox.mid(mediaBox.indexOf('[') + 1).chopped(1).simplified().split(' ');
        QCOMPARE(corners.size(), 4);
        QVERIFY2(qRound(corners.at(2).toDouble()) == paper.width() &&
                     qRound(corners.at(3).toDouble()) == paper.height(),
                 mediaBox.constData());
    }
};

KORVEL_TEST_CLASS(TextPrinterTest)
#include "TextPrinterTest.moc"
