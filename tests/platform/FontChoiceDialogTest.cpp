#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "platform/DesignFonts.h"
#include "platform/FontChoiceDialog.h"
#include "support/TestMain.h"

using namespace korvel;

namespace {

FontChoiceDialog::FontChoice designFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(13.5);
    font.setBold(true);
    return {font, QColor(Qt::black)};
}

template <class T> T* part(QWidget& dialog, const char* name)
{
    auto* w = dialog.findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("the font dialog has no %s", name);
    return w;
}

} // namespace

// The font dialog starts from the font it is given, as the installed face that stands for it, and
// closes only through its own OK and Cancel (or Enter and Esc).
class FontChoiceDialogTest : public QObject {
    Q_OBJECT

private slots:
    void startsFromTheFaceInstalledForTheFont()
    {
        useDesignFonts();
        const QString face = installedFamily(QStringLiteral("MS Sans Serif"));
        QVERIFY(face != QLatin1String("MS Sans Serif"));
        QCOMPARE(installedFamily(face), face);

        FontChoiceDialog dialog(designFont(), FontChoiceDialog::FontOffer::ScreenAndPrinter);
        QCOMPARE(part<QListWidget>(dialog, "fontFamilies")->currentItem()->text(), face);
        QCOMPARE(part<QLineEdit>(dialog, "fontFamily")->text(), face);
        QCOMPARE(part<QListWidget>(dialog, "fontStyles")->currentItem()->text(),
                 QStringLiteral("Bold"));
        QCOMPARE(part<QLineEdit>(dialog, "fontSize")->text(), QStringLiteral("13.5"));
        QCOMPARE(part<QListWidget>(dialog, "fontColors")->currentItem()->text(),
                 QStringLiteral("Black"));
        // Taken as it stands, the choice is the font it started from, under its own name.
        const FontChoiceDialog::FontChoice unchanged = dialog.choice();
        QCOMPARE(unchanged.font.family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(unchanged.font.pointSizeF(), 13.5);
        QVERIFY(unchanged.font.bold());
        QVERIFY(!unchanged.font.italic());
        QCOMPARE(unchanged.color, QColor(Qt::black));
    }

    void enterTakesTheChoiceAndEscCancels_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("Enter in the font name")
            << "fontFamily" << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("Enter in the size")
            << "fontSize" << int(Qt::Key_Enter) << int(QDialog::Accepted);
        QTest::newRow("Enter in the list")
            << "fontFamilies" << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("Esc in the font name")
            << "fontFamily" << int(Qt::Key_Escape) << int(QDialog::Rejected);
    }
    void enterTakesTheChoiceAndEscCancels()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, result);
        FontChoiceDialog dialog(designFont(), FontChoiceDialog::FontOffer::ScreenAndPrinter);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* target = dialog.findChild<QWidget*>(focus);
        QVERIFY(target);
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), result);
    }

    void choosesFaceStyleSizeEffectsAndColour()
    {
        FontChoiceDialog dialog(designFont(), FontChoiceDialog::FontOffer::ScalableOnly);
        dialog.show();
        auto* families = part<QListWidget>(dialog, "fontFamilies");
        QVERIFY(families->count() > 1);
        // Typing a face's first letters finds it in the list.
        const QString other = families->item(families->count() - 1)->text();
        QTest::keyClicks(part<QLineEdit>(dialog, "fontFamily"), other.left(other.size() - 1));
        QVERIFY(families->currentItem()->text().startsWith(other.left(other.size() - 1),
                                                           Qt::CaseInsensitive));
        families->setCurrentRow(families->count() - 1);
        part<QListWidget>(dialog, "fontStyles")->setCurrentRow(1);
        auto* size = part<QLineEdit>(dialog, "fontSize");
        size->clear();
        QTest::keyClicks(size, QStringLiteral("200"));
        part<QCheckBox>(dialog, "fontUnderline")->setChecked(true);
        part<QListWidget>(dialog, "fontColors")->setCurrentRow(12);
        const FontChoiceDialog::FontChoice chosen = dialog.choice();
        QCOMPARE(chosen.font.family(), other);
        QVERIFY(chosen.font.italic());
        QVERIFY(!chosen.font.bold());
        QCOMPARE(chosen.font.pointSizeF(), FontChoiceDialog::kMaxSize);
        QVERIFY(chosen.font.underline());
        QVERIFY(!chosen.font.strikeOut());
        QCOMPARE(chosen.color, QColor(255, 0, 0));

        // A size below the range, or none at all, is the least size.
        size->setText(QStringLiteral("2"));
        QCOMPARE(dialog.choice().font.pointSizeF(), FontChoiceDialog::kMinSize);
        size->setText(QStringLiteral("big"));
        QCOMPARE(dialog.choice().font.pointSizeF(), FontChoiceDialog::kMinSize);
    }

    void sampleShowsItsWholeText_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("trueSize");
        QTest::newRow("10 pt") << 10.0 << false << false << true;
        QTest::newRow("20 pt bold italic") << 20.0 << true << true << true;
        QTest::newRow("48 pt bold italic") << 48.0 << true << true << false;
        QTest::newRow("72 pt") << 72.0 << false << false << false;
        QTest::newRow("72 pt bold italic") << 72.0 << true << true << false;
    }

    // The sample box shows the whole sample: at its own size where it fits, else as large as
    // fits. Read from what the box draws: cut text reaches the box's edges.
    void sampleShowsItsWholeText()
    {
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(bool, trueSize);
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(points);
        font.setBold(bold);
        font.setItalic(italic);
        FontChoiceDialog dialog({font, QColor(Qt::black)},
                                FontChoiceDialog::FontOffer::ScreenAndPrinter);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* sample = part<QLabel>(dialog, "fontSample");
        const QImage drawn = sample->grab().toImage();
        const QRgb paper = drawn.pixel(0, 0);
        QRect ink;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                if (drawn.pixel(x, y) != paper)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY(!ink.isEmpty());
        QVERIFY2(ink.left() > 0 && ink.top() > 0 && ink.right() < drawn.width() - 1 &&
                     ink.bottom() < drawn.height() - 1,
                 qPrintable(QStringLiteral("ink %1,%2 %3x%4 in %5x%6")
                                .arg(ink.x())
                                .arg(ink.y())
                                .arg(ink.width())
                                .arg(ink.height())
                                .arg(drawn.width())
                                .arg(drawn.height())));
        QCOMPARE(sample->font().pointSizeF() == points, trueSize);
        QCOMPARE(sample->font().bold(), bold);
        QCOMPARE(sample->font().italic(), italic);
    }

    void aColourOutsideTheSixteenIsKept()
    {
        FontChoiceDialog::FontChoice start = designFont();
        start.color = QColor(0x12, 0x34, 0x56);
        FontChoiceDialog dialog(start, FontChoiceDialog::FontOffer::ScreenAndPrinter);
        QCOMPARE(dialog.choice().color, start.color);
    }
};

KORVEL_TEST_CLASS(FontChoiceDialogTest)
#include "FontChoiceDialogTest.moc"
