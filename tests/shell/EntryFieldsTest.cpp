/*
 * Tests two shared helpers from the entry-field code. The first is markEntryField, which colours
 * one label and box pair out of parallel lists and returns the index it marked. The second is
 * popupOnRightRelease, which shows a menu for a mouse event and reports whether it did. Each test
 * runs once per data row. The marking test marks field 1 before every row, so each row also checks
 * that the earlier mark is cleared.
 */
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include "platform/Colors.h"
#include "shell/EntryFields.h"
#include "support/TestMain.h"

using namespace korvel;

// The marking of the field being typed in and the Options menu on a right click, as the family
// names and new president entries share them.
class EntryFieldsTest : public QObject {
    Q_OBJECT

private slots:
    void markEntryField_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("marked");
        // 19 is passed as markEntryField's last argument, and the rows expect it back when no
        // field ends up marked. The -1 and 3 rows show that an index outside 0..2 is treated like
        // asking for none.
        const int none = 19;
        QTest::newRow("first") << 0 << 0;
        QTest::newRow("last") << 2 << 2;
        QTest::newRow("none asked") << none << none;
        QTest::newRow("below the range") << -1 << none;
        QTest::newRow("just past the range") << 3 << none;
    }
    void markEntryField()
    {
        QFETCH(int, index);
        QFETCH(int, marked);
        QWidget dialog;
        QList<QLabel*> labels;
        QList<QLineEdit*> boxes;
        for (int i = 0; i < 3; ++i) {
            labels.append(new QLabel(&dialog));
            boxes.append(new QLineEdit(&dialog));
        }
        // A field marked before is plain again once another is marked or none is.
        korvel::markEntryField(labels, boxes, 1, 19);
        // The return value is the index actually marked, not the one asked for, so the rows for -1
        // and 3 expect 19.
        QCOMPARE(korvel::markEntryField(labels, boxes, index, 19), marked);
        // Unmarked boxes must carry a default palette's Base colour, so clearing a mark restores
        // the plain box rather than leaving any marked colour.
        const QColor plainBox = QPalette().color(QPalette::Base);
        for (int i = 0; i < 3; ++i) {
            const bool on = i == marked;
            QCOMPARE(labels.at(i)->palette().color(QPalette::WindowText), paletteColor(on ? 1 : 0));
            QCOMPARE(boxes.at(i)->palette().color(QPalette::Base),
                     on ? paletteColor(14) : plainBox);
        }
    }

    void popupOnRightRelease_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("popsUp");
        QTest::newRow("right release")
            << int(QEvent::MouseButtonRelease) << int(Qt::RightButton) << true;
        QTest::newRow("left release")
            << int(QEvent::MouseButtonRelease) << int(Qt::LeftButton) << false;
        QTest::newRow("right press")
            << int(QEvent::MouseButtonPress) << int(Qt::RightButton) << false;
    }
    void popupOnRightRelease()
    {
        QFETCH(int, type);
        QFETCH(int, button);
        QFETCH(bool, popsUp);
        QMenu menu;
        menu.addAction(QStringLiteral("E&xit"));
        const auto b = Qt::MouseButton(button);
        // A press reports its own button as held; a release reports no buttons held. That matches
        // how Qt builds these events, so only the release with the right button should open the
        // menu.
        QMouseEvent event(QEvent::Type(type), QPointF(5, 5), QPointF(5, 5), b,
                          type == QEvent::MouseButtonPress ? Qt::MouseButtons(b) : Qt::NoButton,
                          Qt::NoModifier);
        QCOMPARE(korvel::popupOnRightRelease(&menu, &event), popsUp);
        QCOMPARE(menu.isVisible(), popsUp);
        // The menu is hidden so a shown popup does not linger into the next row.
        menu.hide();
    }
};

KORVEL_TEST_CLASS(EntryFieldsTest)
#include "EntryFieldsTest.moc"
