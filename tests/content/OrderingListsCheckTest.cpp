/*
 * Runs the ordering list check on the three list files of content/, checks the shipped
 * sixteenth-president file against the New President Entry dialog, and feeds the same check
 * hand-made fixtures. The helpers build those fixtures: fixed-length records from names, numbered
 * book names, and presidents lines in the quoted two-field form. In the broken-list rows a
 * negative list number marks a fixture that must pass, and a positive one a fixture that must draw
 * at least one problem.
 */
#include <QFile>
#include <QTest>

#include "activities/ordering/engine/NewPresidentEntry.h"
#include "activities/ordering/engine/OrderingLists.h"
#include "activities/ordering/engine/PresidentPictureTable.h"
#include "content/OrderingListCheck.h"
#include "files/ProgramFolder.h"
#include "files/RecordFile.h"
#include "support/TestMain.h"

using namespace korvel;
using namespace korvel::ordering;
using namespace korvel::test;

namespace {
// Joins one encoded record per name, in order, so 15 names at length 20 give the sound Book of
// Mormon fixture.
QByteArray records(const QStringList& names, int length)
{
    QByteArray bytes;
    for (const QString& name : names)
        bytes += recordfile::encodeString(name, length).value();
    return bytes;
}

QStringList books(int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QStringLiteral("Book %1").arg(i);
    return names;
}

QByteArray presidents(int count)
{
    QByteArray bytes;
    // Line i gives "President i" and a note built from i in two digits, so i = 3 gives "1803 -
    // 1903" and i = 16 gives "1816 - 1916", always matching the years pattern.
    for (int i = 1; i <= count; ++i)
        bytes += QStringLiteral("\"President %1\",\"18%2 - 19%2\"\r\n")
                     .arg(i)
                     .arg(i, 2, 10, QChar('0'))
                     .toLatin1();
    return bytes;
}
} // namespace

// The three ordering lists of content/ must load with the window's readers and follow the
// content rules; broken copies of them must fail the same check.
class OrderingListsCheckTest : public QObject {
    Q_OBJECT

private slots:
    void contentLists_data()
    {
        QTest::addColumn<int>("list");
        for (OrderingList l :
             {OrderingList::Presidents, OrderingList::BookOfMormon, OrderingList::NewTestament})
            QTest::newRow(qPrintable(listFileName(l))) << int(l);
    }
    void contentLists()
    {
        QFETCH(int, list);
        const ProgramFolder content(QStringLiteral(KORVEL_SOURCE_DIR "/content"));
        const QString name = listFileName(OrderingList(list));
        const QString path = content.find(name);
        QVERIFY2(!path.isEmpty(), qPrintable(name));
        QFile f(path);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
        const QStringList problems = CheckOrderingListFile(OrderingList(list), f.readAll());
        QVERIFY2(problems.isEmpty(), qPrintable(name + QStringLiteral(":\n  ") +
                                                problems.join(QStringLiteral("\n  "))));
    }

    // The shipped Nametxt.Fil holds the sixteenth president as New President Entry shows and
    // saves him: loading the record into the dialog's boxes and saving them again gives the same
    // bytes, and the presidents list then ends with him, his predecessor's years complete.
    void shippedNewPresident()
    {
        const ProgramFolder content(QStringLiteral(KORVEL_SOURCE_DIR "/content"));
        const NewPresidentRead read = readNewPresidentFile(content);
        QCOMPARE(read.status, NewPresidentRead::Status::Ok);
        const NewPresidentFields boxes = newPresidentFieldsFromRecord(read.record);
        // The dialog's boxes must show the record's fields as text: name, month abbreviation, day,
        // year and age.
        QCOMPARE(boxes, (NewPresidentFields{QStringLiteral("THOMAS S. MONSON"),
                                            QStringLiteral("FEB"), QStringLiteral("3"),
                                            QStringLiteral("2008"), QStringLiteral("80")}));
        for (const QString& box : {boxes.name, boxes.month, boxes.day, boxes.year, boxes.age})
            QVERIFY(box.size() <= NewPresidentFieldLength);
        // Saving the boxes again must reproduce the file's bytes exactly, so loading and resaving
        // the record leaves the file unchanged.
        QFile file(content.find(newPresidentReadName()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), newPresidentBytes(newPresidentRecordFromFields(boxes)));

        const OrderingListData list = readOrderingList(content, OrderingList::Presidents);
        QVERIFY(list.ok());
        // With the sixteenth president in use, the presidents list grows to 16 names, and he is
        // the last.
        QCOMPARE(list.names.size(), 16);
        QCOMPARE(list.names.last(), QStringLiteral("THOMAS S. MONSON"));
        const PresidentFacts facts = PresidentFacts::fromNewPresident(read.record);
        QVERIFY(facts.sixteenthInUse);
        // Index 14 is the fifteenth president: his years end in the sixteenth's first year, and
        // the list's note for him must match what PresidentFacts derives.
        QCOMPARE(facts.yearsOfOffice(14), QStringLiteral("1995 - 2008"));
        QCOMPARE(facts.yearsOfOffice(14), list.notes.at(14));
        QCOMPARE(facts.subtitle(15), QStringLiteral("2008 -   Born:  1927"));
    }

    void brokenListsFail_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<QByteArray>("bytes");
        const int bom = int(OrderingList::BookOfMormon);
        const int nt = int(OrderingList::NewTestament);
        const int pres = int(OrderingList::Presidents);
        // Variants of the sound fixtures, each broken in one place: name 4 holds a 22-character
        // line, more than MaxOrderingLineLength; name 6 holds two "#"; name 1 holds a "#"; and
        // name 10 repeats name 3.
        QStringList longName = books(16);
        longName[3] = QString(22, 'x') + "#short";
        QStringList twoHashes = books(16);
        twoHashes[5] = "a#b#c";
        QStringList hashInBom = books(15);
        hashInBom[0] = "a#b";
        QStringList twice = books(15);
        twice[9] = twice[2];

        // Fifteen names in 20-byte records are a sound Book of Mormon list; 14 names, or one byte
        // more, must fail.
        QTest::newRow("sound fixture passes") << -bom << records(books(15), 20);
        QTest::newRow("14 names") << bom << records(books(14), 20);
        QTest::newRow("extra bytes") << bom << records(books(15), 20) + "x";
        QTest::newRow("line too long") << nt << records(longName, 40);
        QTest::newRow("\"#\" in a Book of Mormon name") << bom << records(hashInBom, 20);
        QTest::newRow("name twice") << bom << records(twice, 20);
        // New Testament rows use 40-byte records. Fifteen of them must fail, whereas longName and
        // twoHashes start from 16 books.
        QTest::newRow("15 New Testament records") << nt << records(books(15), 40);
        QTest::newRow("two \"#\"") << nt << records(twoHashes, 40);
        // Sixteen presidents are one more than the check allows, and a note that is no year span
        // fails even in a file of 15.
        QTest::newRow("16 presidents") << pres << presidents(16);
        QTest::newRow("note without years")
            << pres << presidents(14) + "\"President 15\",\"recent\"\r\n";
        // Four bytes with an unbalanced quote and non-ASCII bytes must fail, whether at loading or
        // at a later rule.
        QTest::newRow("garbage") << pres << QByteArray("\x01\x02\"\xff", 4);
        QTest::newRow("sound presidents pass") << -pres << presidents(15);
    }
    void brokenListsFail()
    {
        QFETCH(int, list);
        QFETCH(QByteArray, bytes);
        // A negative list number marks a sound fixture: it must pass.
        const QStringList problems = CheckOrderingListFile(OrderingList(qAbs(list)), bytes);
        if (list < 0)
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        else
            QVERIFY(!problems.isEmpty());
    }
};

KORVEL_TEST_CLASS(OrderingListsCheckTest)
#include "OrderingListsCheckTest.moc"
