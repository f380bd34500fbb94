/*
 * Tests how five typed president fields become a two-string record, and how that record is read
 * back into fields. The details string has the form "MONTH. DAY YEAR   AGE - AGE", and reading it
 * back can blank the date and age when a part is not valid. The last test writes and reads the
 * record as one quoted, comma-separated line ended by CRLF in the program folder.
 */
#include <QDir>
#include <QTest>

#include "OrderingFixtures.h"
#include "activities/ordering/engine/NewPresidentEntry.h"
#include "support/engine/TestRegistry.h"

using namespace korvel;
using namespace korvel::ordering;
using namespace korvel::test;

// Needed so QTest data columns can hold the fields struct.
Q_DECLARE_METATYPE(korvel::ordering::NewPresidentFields)

namespace {
NewPresidentFields fields(const QString& name, const QString& month, const QString& day,
                          const QString& year, const QString& age)
{
    // Order is name, month, day, year, age.
    return {name, month, day, year, age};
}
} // namespace

class NewPresidentEntryTest : public QObject {
    Q_OBJECT

private slots:
    void savedAndLoaded_data();
    void savedAndLoaded();
    void savingTheLoadedRecordWritesItAgain();
    void fileWrittenAsNameTxtReadAsNametxt();
};

// Rows give the typed fields, the saved name and details, and the fields read back; for example
// "Oc", "abcd" and "0" are saved as typed, but reading back blanks month, day, year and age, while
// age "101" reads back as "01".
void NewPresidentEntryTest::savedAndLoaded_data()
{
    QTest::addColumn<NewPresidentFields>("typed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("details");
    QTest::addColumn<NewPresidentFields>("loaded");

    QTest::newRow("the example") << fields("Jon Doe", "Oct", "12", "2030", "75") << "JON DOE"
                                 << "OCT. 12 2030   AGE - 75"
                                 << fields("JON DOE", "OCT", "12", "2030", "75");
    QTest::newRow("leading blanks go")
        << fields("  ann", "  Jan", " 1", " 2031", " 70") << "ANN"
        << "JAN. 1 2031   AGE - 70" << fields("ANN", "JAN", "1", "2031", "70");
    QTest::newRow("blanks-only name")
        << fields("   ", "Oct", "12", "2030", "75") << ""
        << "OCT. 12 2030   AGE - 75" << fields("", "OCT", "12", "2030", "75");
    QTest::newRow("four empty boxes") << fields("Ann", "", "", "", "") << "ANN"
                                      << ".     AGE - " << fields("ANN", "", "", "", "");
    QTest::newRow("two-letter month") << fields("Ann", "Oc", "12", "2030", "75") << "ANN"
                                      << "OC. 12 2030   AGE - 75" << fields("ANN", "", "", "", "");
    QTest::newRow("year of letters") << fields("Ann", "Oct", "12", "abcd", "75") << "ANN"
                                     << "OCT. 12 ABCD   AGE - 75" << fields("ANN", "", "", "", "");
    QTest::newRow("year 0") << fields("Ann", "Oct", "12", "0", "75") << "ANN"
                            << "OCT. 12 0   AGE - 75" << fields("ANN", "", "", "", "");
    QTest::newRow("three-digit age")
        << fields("Ann", "Oct", "12", "2030", "101") << "ANN"
        << "OCT. 12 2030   AGE - 101" << fields("ANN", "OCT", "12", "2030", "01");
    QTest::newRow("quotes dropped")
        << fields("Jo \"Al\"", "Oct", "1\"2", "2030", "75") << "JO AL"
        << "OCT. 12 2030   AGE - 75" << fields("JO AL", "OCT", "12", "2030", "75");
    // Upper-casing turns each ß into "SS", so 21 of them in the month become 42 capitals, and the
    // saved strings are longer than what was typed.
    QTest::newRow("capitals longer than the box")
        << fields(QString(21, QChar(0xDF)), QString(21, QChar(0xDF)), "12", "2030", "75")
        << QString(21, u'S') << QString(42, u'S') + QStringLiteral(". 12 2030   AGE - 75")
        << fields(QString(21, u'S'), QString(42, u'S'), "12", "2030", "75");
    QTest::newRow("no blank after the day") << fields("Ann", "Sept", "", "", "") << "ANN"
                                            << "SEPT.     AGE - " << fields("ANN", "", "", "", "");
}

// Converts the typed fields to a record, checks both strings, then converts back and compares each
// field.
void NewPresidentEntryTest::savedAndLoaded()
{
    QFETCH(NewPresidentFields, typed);
    QFETCH(QString, name);
    QFETCH(QString, details);
    QFETCH(NewPresidentFields, loaded);
    const NewPresidentRecord record = newPresidentRecordFromFields(typed);
    QCOMPARE(record.name, name);
    QCOMPARE(record.details, details);
    const NewPresidentFields back = newPresidentFieldsFromRecord(record);
    QCOMPARE(back.name, loaded.name);
    QCOMPARE(back.month, loaded.month);
    QCOMPARE(back.day, loaded.day);
    QCOMPARE(back.year, loaded.year);
    QCOMPARE(back.age, loaded.age);
}

// Records already in the saved form survive a round trip unchanged.
void NewPresidentEntryTest::savingTheLoadedRecordWritesItAgain()
{
    for (const NewPresidentRecord& r :
         {NewPresidentRecord{"THOMAS S. MONSON", "FEB. 3 2008   AGE - 80"},
          NewPresidentRecord{"A", "DEC. 31 1999   AGE - 99"}}) {
        QCOMPARE(newPresidentRecordFromFields(newPresidentFieldsFromRecord(r)), r);
    }
    // A day without its blank: the year is read from where the day starts.
    const NewPresidentFields f = newPresidentFieldsFromRecord({"X", "JAN. 2031"});
    QCOMPARE(f.day, QString());
    QCOMPARE(f.year, QString("2031"));
}

// Missing file first, then a write and read, a delete written as an empty record, reuse of an
// existing file whose name differs only in case, and a failed write into a folder that does not
// exist.
void NewPresidentEntryTest::fileWrittenAsNameTxtReadAsNametxt()
{
    EngineContext tc;
    const ProgramFolder& folder = tc.folder();
    QCOMPARE(readNewPresidentFile(folder).status, NewPresidentRead::Status::Missing);

    const NewPresidentRecord r{"THOMAS S. MONSON", "FEB. 3 2008   AGE - 80"};
    QVERIFY(writeNewPresidentFile(folder, r));
    QCOMPARE(tc.readFile("NameTxt.Fil"),
             QByteArray("\"THOMAS S. MONSON\",\"FEB. 3 2008   AGE - 80\"\r\n"));
    const NewPresidentRead read = readNewPresidentFile(folder);
    QCOMPARE(read.status, NewPresidentRead::Status::Ok);
    QCOMPARE(read.record, r);

    // Delete writes the empty record into the same file.
    QVERIFY(writeNewPresidentFile(folder, NewPresidentRecord{}));
    QCOMPARE(tc.readFile("NameTxt.Fil"), QByteArray("\"\",\"\"\r\n"));
    // Only one file matching "name*" exists after both writes, so the delete rewrites the file
    // rather than adding another.
    QCOMPARE(QDir(tc.folderPath()).entryList({"name*"}, QDir::Files).size(), 1);

    // An existing Nametxt.Fil is the file written.
    EngineContext other;
    other.writeFile("Nametxt.Fil", "\"OLD\",\"\"\r\n");
    // Only Nametxt.Fil is left among the *.Fil files, so the write reused it and created no
    // NameTxt.Fil.
    QVERIFY(writeNewPresidentFile(other.folder(), r));
    QCOMPARE(QDir(other.folderPath()).entryList({"*.Fil"}, QDir::Files),
             QStringList{"Nametxt.Fil"});
    QCOMPARE(readNewPresidentFile(other.folder()).record, r);

    // A path below the test folder that was never created, so the write must report failure.
    const ProgramFolder gone(tc.filePath("no/such/folder"));
    QVERIFY(!writeNewPresidentFile(gone, r));
}

KORVEL_TEST_CLASS(NewPresidentEntryTest)
#include "NewPresidentEntryTest.moc"
