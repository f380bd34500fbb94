#include <QCoreApplication>
#include <QPageSize>
#include <QTemporaryDir>
#include <QTest>

#include "platform/PrintModule.h"
#include "support/TestMain.h"
#include "widgets/PagePreview.h"

using namespace korvel;

// Printing is a module of its own in the program folder, loaded when first needed.
class PrintModuleTest : public QObject {
    Q_OBJECT

private slots:
    void loadsFromTheProgramFolderOnly()
    {
        const PrintModule* module = loadPrintModule(QCoreApplication::applicationDirPath());
        QVERIFY(module);
        QVERIFY(module->textPrinter && module->setupPage && module->printPage &&
                module->pagePreview);
        QCOMPARE(printModule(), module);

        // A folder without the module gives none, and the program treats it as no printer.
        QTemporaryDir empty;
        QCOMPARE(loadPrintModule(empty.path()), nullptr);
    }

    void pagePreviewLoadsItsViewWhenFirstShown()
    {
        PagePreview page;
        page.resize(300, 400);
        QCOMPARE(page.previewWidget(), nullptr);
        page.setZoom(PagePreview::PageWidth);
        page.setOrientation(QPageLayout::Landscape);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(page.previewWidget());
        QVERIFY(page.previewWidget()->isVisible());
        QCOMPARE(page.zoom(), PagePreview::PageWidth);
        QCOMPARE(page.orientation(), QPageLayout::Landscape);
    }
};

KORVEL_TEST_CLASS(PrintModuleTest)
#include "PrintModuleTest.moc"
