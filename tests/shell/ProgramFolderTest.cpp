/*
 * Tests ProgramFolder's name lookup and listing, along with the colour, panel colour and twips
 * conversions. find resolves a plain name to the entry on disk that matches it without case, and
 * it sees files added, renamed or removed between calls. Names with separators, '..', an absolute
 * path or no text are rejected. list filters by a wildcard and sorts the result. The colour tests
 * trace the byte order of VB colour values, the sixteen palette entries, and how stored panel
 * colour text resolves.
 */
#include <QFile>
#include <QTest>

#include "platform/Colors.h"
#include "platform/Twips.h"
#include "shell/PanelColorSetting.h"
#include "support/FakeServices.h"
#include "support/TestMain.h"

using namespace korvel;
using namespace korvel::test;

// The program folder's name lookup, and the colour and twips helpers every window uses.
class ProgramFolderTest : public QObject {
    Q_OBJECT

private slots:
    void namesMatchWithoutCase_data();
    void namesMatchWithoutCase();
    void listsByPatternSorted();
    void lookupsFollowTheFolderAsItChanges();
    void vbColors();
    void panelColorSetting_data();
    void panelColorSetting();
    void twips();
};

void ProgramFolderTest::namesMatchWithoutCase_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("found");
    QTest::newRow("exact") << "BMTXT.Fil"
                           << "BMTXT.Fil";
    QTest::newRow("other case") << "bmtxt.fil"
                                << "BMTXT.Fil";
    QTest::newRow("missing") << "OTTXT.Fil"
                             << "";
    QTest::newRow("separator") << "sub/BMTXT.Fil"
                               << "";
    QTest::newRow("backslash") << "..\\BMTXT.Fil"
                               << "";
    QTest::newRow("dot dot") << ".."
                             << "";
    QTest::newRow("absolute") << "/etc/passwd"
                              << "";
    QTest::newRow("empty") << ""
                           << "";
}

void ProgramFolderTest::namesMatchWithoutCase()
{
    QFETCH(QString, asked);
    QFETCH(QString, found);
    TestContext tc;
    tc.writeFile("BMTXT.Fil", "x");
    const QString path = tc.ctx().folder.find(asked);
    // find returns a full path, so only the part after the last '/' is compared. An empty result
    // stays empty.
    QCOMPARE(path.isEmpty() ? QString() : path.section(QLatin1Char('/'), -1), found);
    // Only names that isPlainName rejects must also be refused for writing. A plain but missing
    // name still gets a path to write to.
    if (found.isEmpty() && !ProgramFolder::isPlainName(asked))
        QVERIFY(tc.ctx().folder.pathForWrite(asked).isEmpty());
}

void ProgramFolderTest::listsByPatternSorted()
{
    TestContext tc;
    for (const char* name : {"Zoo.wav", "apple.WAV", "b.waw", "c.wav.txt", "Middle.wav"})
        tc.writeFile(name, "x");
    // The pattern must match the whole name without case, so c.wav.txt and b.waw are left out. The
    // result is ordered ignoring case: apple, Middle, Zoo, not the byte order Middle, Zoo, apple.
    QCOMPARE(tc.ctx().folder.list("*.wav"), (QStringList{"apple.WAV", "Middle.wav", "Zoo.wav"}));
    QCOMPARE(tc.ctx().folder.list("*.waw"), QStringList{"b.waw"});
}

void ProgramFolderTest::lookupsFollowTheFolderAsItChanges()
{
    // Files that come, go or change their case between lookups are found as they are now.
    TestContext tc;
    const ProgramFolder& folder = tc.ctx().folder;
    auto foundName = [&folder](const QString& asked) {
        const QString path = folder.find(asked);
        return path.isEmpty() ? QString() : path.section(QLatin1Char('/'), -1);
    };
    tc.writeFile("Other.txt", "x");
    QCOMPARE(foundName("other.TXT"), QString("Other.txt")); // the first listing
    QCOMPARE(foundName("later.fil"), QString());

    tc.writeFile("LATER.Fil", "x"); // come since the folder was listed
    QCOMPARE(foundName("later.fil"), QString("LATER.Fil"));

    QVERIFY(QFile::rename(tc.filePath("LATER.Fil"), tc.filePath("Later.FIL")));
    QCOMPARE(foundName("later.fil"), QString("Later.FIL"));

    QVERIFY(QFile::remove(tc.filePath("Later.FIL")));
    QCOMPARE(foundName("later.fil"), QString());

    // A file the program makes is found under any case at once.
    const QString made = folder.pathForWrite("New.dat");
    QCOMPARE(made.section(QLatin1Char('/'), -1), QString("New.dat"));
    tc.writeFile("New.dat", "x");
    QCOMPARE(foundName("NEW.DAT"), QString("New.dat"));
    // Asking to write under another case returns the path of the file that now exists, not a path
    // for a second file.
    QCOMPARE(folder.pathForWrite("new.DAT"), made);
}

void ProgramFolderTest::vbColors()
{
    // The value's low byte is red and its high byte blue. So 0xFF0000 is pure blue, 0x0000FF is
    // pure red, and (0x80,0xFF,0xFF) packs to 0xFFFF80.
    QCOMPARE(colorFromVb(0xFF0000), QColor(0, 0, 255));
    QCOMPARE(colorFromVb(0x0000FF), QColor(255, 0, 0));
    QCOMPARE(vbFromColor(QColor(0x80, 0xFF, 0xFF)), VbColor(0xFFFF80));
    const QList<QColor> expected{{0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
                                 {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
                                 {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
                                 {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
    for (int i = 0; i < 16; ++i)
        QCOMPARE(paletteColor(i), expected.at(i));
}

void ProgramFolderTest::panelColorSetting_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QColor>("expected");
    const QColor holder(212, 208, 200);
    QTest::newRow("Default") << "Default" << holder;
    QTest::newRow("Default with trailing blanks") << "Default   " << holder;
    // Only the exact word Default, with trailing blanks allowed, picks the first colour. Other
    // case, empty, non-numeric or out-of-range text falls back to resolve's second argument, which
    // these rows expect as (0x80,0xFF,0xFF).
    QTest::newRow("default in small letters") << "default" << QColor(0x80, 0xFF, 0xFF);
    // A decimal number is a colour value in the same byte order: 255 is red and 65280 (0x00FF00)
    // is green.
    QTest::newRow("decimal") << "255" << QColor(255, 0, 0);
    QTest::newRow("decimal with a leading blank") << " 65280" << QColor(0, 255, 0);
    QTest::newRow("empty") << "" << QColor(0x80, 0xFF, 0xFF);
    QTest::newRow("not a number") << "blue" << QColor(0x80, 0xFF, 0xFF);
    QTest::newRow("too large") << "99999999" << QColor(0x80, 0xFF, 0xFF);
}

void ProgramFolderTest::panelColorSetting()
{
    QFETCH(QString, stored);
    QFETCH(QColor, expected);
    QCOMPARE(PanelColorSetting::parse(stored).resolve(QColor(212, 208, 200), vb::LightCyan),
             expected);
}

void ProgramFolderTest::twips()
{
    // Fifteen twips make a pixel, rounded rather than truncated. 12000/15 gives 800, 7/15 ≈ 0.47
    // gives 0, 8/15 ≈ 0.53 gives 1, and 640 px converts back to 9600 twips.
    QCOMPARE(twipsToPx(12000), 800);
    QCOMPARE(twipsToPx(9000), 600);
    QCOMPARE(twipsToPx(7), 0);
    QCOMPARE(twipsToPx(8), 1);
    QCOMPARE(pxToTwips(640), 9600.0);
    // format writes the number in decimal when the flag is false, and the word Default otherwise,
    // whatever number it is given.
    QCOMPARE(PanelColorSetting::format(false, 16777088), QString("16777088"));
    QCOMPARE(PanelColorSetting::format(true, 5), QString("Default"));
}

KORVEL_TEST_CLASS(ProgramFolderTest)
#include "ProgramFolderTest.moc"
