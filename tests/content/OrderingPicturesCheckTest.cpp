/*
 * Gathers the ordering window's pictures with the size each must have, then reads each from
 * content/ as a BMP file and requires that size and 8-bit indexed colour. Every president picture
 * must be 135 x 150. The intro pictures of the Book of Mormon list and then the New Testament list
 * take the four listed sizes in the order their tables give them, and the count check requires
 * exactly four.
 */
#include <QDir>
#include <QImageReader>
#include <QTest>

#include "activities/ordering/engine/PresidentPictureTable.h"
#include "support/TestMain.h"

using namespace korvel::ordering;

// Every picture the ordering window names is in content/, reads as a 256-colour bitmap and has
// the size the window lays out.
class OrderingPicturesCheckTest : public QObject {
    Q_OBJECT
private slots:
    void picturesReadAtTheirSizes()
    {
        const QDir content(QStringLiteral(KORVEL_SOURCE_DIR "/content"));
        QList<std::pair<QString, QSize>> pictures;
        for (const PresidentPicture& p : presidentPictureTable())
            pictures.append({p.stem, QSize(135, 150)});
        const QSize sizes[] = {{474, 414}, {340, 280}, {407, 347}, {287, 227}};
        int n = 0;
        for (OrderingList list : {OrderingList::BookOfMormon, OrderingList::NewTestament})
            for (const IntroPicture& intro : booksIntroPictures(list))
                pictures.append({intro.stem, sizes[n++]});
        QCOMPARE(n, 4);
        for (const auto& [stem, size] : pictures) {
            QImageReader reader(content.filePath(stem + QStringLiteral(".bmp")));
            QVERIFY2(reader.format() == "bmp", qPrintable(stem));
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(stem));
            QCOMPARE(image.size(), size);
            QCOMPARE(image.format(), QImage::Format_Indexed8);
        }
    }
};

KORVEL_TEST_CLASS(OrderingPicturesCheckTest)
#include "OrderingPicturesCheckTest.moc"
