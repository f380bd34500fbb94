/*
 * Checks, once per data row, the fixed settings that orderingMode returns for each of the three
 * lists: its caption, its panel colour record in GColor1, its help context, its icon file, its own
 * launcher button, its slot background and whether it uses president pictures. Colours are
 * compared after colorFromVb converts them, so the test fixes the QColor that results.
 */
#include <QTest>

#include "activities/ordering/engine/OrderingModes.h"
#include "platform/Colors.h"
#include "support/TestMain.h"

using namespace korvel;
using namespace korvel::ordering;

class OrderingModesTest : public QObject {
    Q_OBJECT

private slots:
    void modes_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("record");
        QTest::addColumn<int>("help");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<int>("button");
        QTest::addColumn<QColor>("slotColor");
        QTest::addColumn<bool>("pictures");
        // The presidents row is the only one with no icon file and the only one with pictures
        // true. The two book lists share help context 4010 and the same slot colour.
        QTest::newRow("presidents") << 1 << "Presidents of the Church" << 61 << 4001 << "" << 11
                                    << paletteColor(Palette::Aqua) << true;
        QTest::newRow("Book of Mormon") << 2 << "Books of the Book of Mormon" << 62 << 4010
                                        << "Book01b.ico" << 3 << QColor(0xFF, 0xFF, 0x80) << false;
        QTest::newRow("New Testament") << 3 << "Books of the New Testament" << 63 << 4010
                                       << "Book02.ico" << 4 << QColor(0xFF, 0xFF, 0x80) << false;
    }
    void modes()
    {
        QFETCH(int, list);
        QFETCH(QString, caption);
        QFETCH(int, record);
        QFETCH(int, help);
        QFETCH(QString, icon);
        QFETCH(int, button);
        QFETCH(QColor, slotColor);
        QFETCH(bool, pictures);
        const OrderingMode& m = orderingMode(OrderingList(list));
        // The list is compared as an int, so a mode returned for the wrong list fails here even
        // when its other fields match.
        QCOMPARE(int(m.list), list);
        QCOMPARE(m.caption, caption);
        QVERIFY(m.panelColor.file == SettingsFile::GColor1);
        QCOMPARE(m.panelColor.record, record);
        QCOMPARE(m.helpContextId, help);
        QCOMPARE(m.iconFile, icon);
        QCOMPARE(int(m.ownLauncherButton), button);
        QCOMPARE(colorFromVb(m.slotBackground), slotColor);
        QCOMPARE(m.presidentPictures, pictures);
        // The fallback panel colour does not depend on the row, so it is checked in each of the
        // three runs.
        QCOMPARE(colorFromVb(OrderingFallbackPanelColor), QColor(0, 0x80, 0));
    }
};

KORVEL_TEST_CLASS(OrderingModesTest)
#include "OrderingModesTest.moc"
