#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include "shell/LaunchTable.h"
#include "support/TestMain.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/CustomizeToolbarDialog.h"

using namespace korvel;

// The customize dialog of the launcher shows every button's whole name, in either list, whichever
// list holds the longest one.
class CustomizeToolbarDialogTest : public QObject {
    Q_OBJECT

private slots:
    void listsShowWholeNames_data()
    {
        QTest::addColumn<bool>("longestAvailable");
        QTest::newRow("the longest name on the toolbar") << false;
        QTest::newRow("the longest name taken off it") << true;
    }

    void listsShowWholeNames()
    {
        QFETCH(bool, longestAvailable);
        ButtonToolbar toolbar(QStringLiteral("Toolbar1"), Qt::Horizontal);
        toolbar.setButtons(launcherButtons());
        // Button 3 is "Books of the Book Of Mormon", a name once seen cut; another button goes
        // with it, so that neither list is empty.
        QList<int> layout = toolbar.designLayout();
        if (longestAvailable) {
            layout.removeAll(3);
            layout.removeAll(31);
        } else {
            layout = {3, 31};
        }
        QVERIFY(toolbar.applyLayout(layout));
        CustomizeToolbarDialog dialog(&toolbar);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        int names = 0;
        for (QListWidget* list : {dialog.availableList(), dialog.currentList()}) {
            QVERIFY(!list->horizontalScrollBar()->isVisible());
            const QFontMetrics metrics(list->font());
            for (int row = 0; row < list->count(); ++row) {
                const QListWidgetItem* item = list->item(row);
                const QRect shown = list->visualItemRect(item);
                QVERIFY2(shown.left() >= 0 && shown.right() < list->viewport()->width(),
                         qPrintable(item->text()));
                QVERIFY2(shown.width() >=
                             list->iconSize().width() + metrics.horizontalAdvance(item->text()),
                         qPrintable(item->text()));
                ++names;
            }
        }
        QCOMPARE(names, int(toolbar.buttons().size()));
    }
};

KORVEL_TEST_CLASS(CustomizeToolbarDialogTest)
#include "CustomizeToolbarDialogTest.moc"
