/*
 * Checks how thought files are read and checked. readThoughtFile turns raw bytes into texts, plus
 * rests when the file is humorous, and marks the first record it cannot read. checkThoughtFile
 * returns a list of problem descriptions. Table rows compare the read lists with the failing
 * record number, a capacity test overfills both kinds of file, and a second table matches each
 * broken file against a word in its reported problems.
 */
#include <QTest>

#include "activities/thoughts/engine/ThoughtFile.h"
#include "support/engine/TestRegistry.h"

using namespace korvel::thoughts;

class ThoughtFileTest : public QObject {
    Q_OBJECT

private slots:
    void reading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("humorous");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("rests");
        QTest::addColumn<int>("badRecord"); // the record that does not read; 0: none
        // A star in a quoted text becomes this carriage return, so the expected texts are built
        // with it.
        const QString cr(QChar(13));
        QTest::newRow("stars become line breaks")
            << QByteArray("\"One*two*three\"\r\n\"*Edge*\"\r\n") << false
            << QStringList{"One" + cr + "two" + cr + "three", cr + "Edge" + cr} << QStringList{}
            << 0;
        // Unquoted, the comma splits one general line into two texts and drops the blank after it;
        // quoted, the same words stay one text.
        QTest::newRow("an unquoted comma makes two thoughts")
            << QByteArray("Be kind, be brave\n\"Be kind, be brave\"\n") << false
            << QStringList{"Be kind", "be brave", "Be kind, be brave"} << QStringList{} << 0;
        QTest::newRow("stories with their rests")
            << QByteArray("\"A*story\",\"its rest\"\r\n\"B\",\"b\"\r\n") << true
            << QStringList{"A" + cr + "story", "B"} << QStringList{"its rest", "b"} << 0;
        // Once any record fails, both expected lists are empty, so even the good first record is
        // not kept.
        QTest::newRow("a story without its rest") << QByteArray("\"A\",\"a\"\r\n\"B\"\r\n") << true
                                                  << QStringList{} << QStringList{} << 2;
        QTest::newRow("an unclosed quote")
            << QByteArray("\"A\"\r\n\"B\r\n") << false << QStringList{} << QStringList{} << 2;
        QTest::newRow("control characters") << QByteArray("\"A\"\r\n\"B\x01\"\r\n", 11) << false
                                            << QStringList{} << QStringList{} << 2;
        // The explicit length of 10 keeps the NUL byte; without it the literal would end there and
        // the row would test a different file.
        QTest::newRow("control characters in a rest")
            << QByteArray("\"A\",\"a\x00\"\r\n", 10) << true << QStringList{} << QStringList{} << 1;
        QTest::newRow("empty file") << QByteArray() << false << QStringList{} << QStringList{} << 0;
        // The UTF-8 byte-order mark is skipped, so the first text is A alone.
        QTest::newRow("byte-order mark")
            << QByteArray("\xEF\xBB\xBF\"A\"\n") << false << QStringList{"A"} << QStringList{} << 0;
    }
    void reading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, humorous);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, rests);
        QFETCH(int, badRecord);
        const ThoughtFile file = readThoughtFile(bytes, humorous);
        // A file that reads without trouble has no problem, which is compared here as record 0.
        QCOMPARE(file.problem ? file.problem->record : 0, badRecord);
        QCOMPARE(file.texts, texts);
        QCOMPARE(file.rests, rests);
    }

    void capacities()
    {
        QByteArray general;
        for (int i = 1; i <= MaxGeneralThoughts + 5; ++i)
            general += "\"T" + QByteArray::number(i) + "\"\r\n";
        const ThoughtFile g = readThoughtFile(general, false);
        QCOMPARE(g.texts.size(), MaxGeneralThoughts);
        // The count equals MaxGeneralThoughts and the last text is T215, so reading keeps the
        // leading records and drops the extra ones; this holds only while MaxGeneralThoughts is
        // 215.
        QCOMPARE(g.texts.last(), QStringLiteral("T215"));
        // Reading truncates quietly, but the check still reports the overfull file.
        QVERIFY(!checkThoughtFile(general, false).isEmpty());

        QByteArray humorous;
        for (int i = 1; i <= MaxHumorousStories + 1; ++i)
            humorous += "\"S" + QByteArray::number(i) + "\",\"R\"\r\n";
        QCOMPARE(readThoughtFile(humorous, true).texts.size(), MaxHumorousStories);
        QVERIFY(!checkThoughtFile(humorous, true).isEmpty());
    }

    void theCheckNamesBrokenFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("humorous");
        QTest::addColumn<QString>("problem");
        QTest::newRow("unclosed quote") << QByteArray("\"A\"\n\"B\n") << false << "cannot be read";
        QTest::newRow("no rest") << QByteArray("\"A\",\"a\"\n\"B\"\n") << true << "no rest";
        QTest::newRow("empty file") << QByteArray("\r\n") << false << "no thoughts";
        QTest::newRow("empty thought") << QByteArray("\"A\"\n\"\"\n") << false << "empty text";
        // A line with 65 characters inside its quotes is expected to be reported as too long.
        QTest::newRow("long line")
            << QByteArray("\"" + QByteArray(65, 'x') + "\"\n") << false << "line longer";
        // The blank just before the star, at the end of a displayed line, is reported.
        QTest::newRow("blank at a line end") << QByteArray("\"A *B\"\n") << false << "blanks";
    }
    void theCheckNamesBrokenFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, humorous);
        QFETCH(QString, problem);
        const QStringList problems = checkThoughtFile(bytes, humorous);
        QVERIFY2(problems.join('\n').contains(problem), qPrintable(problems.join('\n')));
        // Run in every row: a well-formed text with a star gives no problems, so a pass never
        // comes from a check that always reports something.
        QVERIFY(checkThoughtFile("\"Fine*thought\"\n", false).isEmpty());
    }
};

KORVEL_TEST_CLASS(ThoughtFileTest)
#include "ThoughtFileTest.moc"
