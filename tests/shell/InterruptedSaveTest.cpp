#include <QTest>

#include "activities/matching/engine/FamilyNamesFile.h"
#include "files/RecordFile.h"
#include "files/SettingsRecords.h"
#include "support/FakeServices.h"
#include "support/TestMain.h"

using namespace korvel;
using namespace korvel::test;

namespace {
// The standard layer, cut off at a chosen step (a write or the commit): there the save stops as
// if the program were killed, and the unfinished replacement is dropped.
class InterruptingLayer : public FileLayer {
public:
    explicit InterruptingLayer(int steps) : m_left(steps) {}
    std::unique_ptr<FileReplacement> replace(const QString& path) const override
    {
        std::unique_ptr<FileReplacement> real = FileLayer::replace(path);
        if (!real)
            return nullptr;
        return std::make_unique<Step>(std::move(real), m_left, m_taken);
    }
    int taken() const { return m_taken; }

private:
    class Step : public FileReplacement {
    public:
        Step(std::unique_ptr<FileReplacement> real, int& left, int& taken)
            : m_real(std::move(real)), m_left(left), m_taken(taken)
        {
        }
        bool write(const QByteArray& bytes) override { return next() && m_real->write(bytes); }
        bool commit() override { return next() && m_real->commit(); }

    private:
        bool next()
        {
            if (m_left <= 0)
                return false;
            --m_left;
            ++m_taken;
            return true;
        }
        std::unique_ptr<FileReplacement> m_real;
        int& m_left;
        int& m_taken;
    };
    mutable int m_left;
    mutable int m_taken = 0;
};
} // namespace

// A save of several records cut short at each of its steps finds the old file or the new one, byte
// for byte, never a mix.
class InterruptedSaveTest : public QObject {
    Q_OBJECT

    static QByteArray record(const char* text, int length)
    {
        return (QByteArray(1, char(qstrlen(text))) + '\0' + text).leftJustified(length, '\0');
    }

    // Runs `save` cut off after 0, 1, 2, ... steps until it completes; checks the file each time.
    template <typename Save>
    static void interruptAtEveryStep(const QString& name, const QByteArray& before, Save save)
    {
        QByteArray after;
        {
            TestContext tc;
            tc.writeFile(name, before);
            QVERIFY(save(tc, FileLayer::standard()));
            after = tc.readFile(name);
        }
        QVERIFY(after != before);
        for (int steps = 0;; ++steps) {
            TestContext tc;
            tc.writeFile(name, before);
            const InterruptingLayer layer(steps);
            const bool saved = static_cast<bool>(save(tc, layer));
            const QByteArray now = tc.readFile(name);
            if (saved) {
                QCOMPARE(now, after);
                // Several steps were cut, so the save was one replacement of many writes.
                QVERIFY(steps >= 2);
                break;
            }
            QCOMPARE(now, before);
            QCOMPARE(layer.taken(), steps);
            QVERIFY(steps < 100);
        }
    }

private slots:
    void soundSettingsSave()
    {
        // Records 1, 2, 5 and 7 hold bytes no one writes; they stay.
        QByteArray before;
        for (const char* text : {"kept1", "unknown", "Old.wav", "10", "five", "No"})
            before += record(text, 20);
        before += QByteArray(20, 'x');
        interruptAtEveryStep(
            QStringLiteral("Quillon2.BMP"), before, [](TestContext& tc, const FileLayer& layer) {
                tc.ctx().settings.setFileLayer(&layer);
                return tc.ctx().settings.writeStrings(
                    SettingsFile::Quillon2,
                    {{records::CorrectSoundSlot.record, QStringLiteral("New.wav")},
                     {records::IncorrectSoundSlot.record, QStringLiteral("99")},
                     {records::WelcomeExitSoundsSlot.record, QStringLiteral("Yes")}});
            });
    }

    void familyNamesSave()
    {
        QByteArray before;
        for (const char* name : {"Ann", "Ben", "Cy", "Dee"})
            before += record(name, matching::FamilyNameRecordLength);
        interruptAtEveryStep(
            QStringLiteral("FNames.Fil"), before, [](TestContext& tc, const FileLayer& layer) {
                return matching::writeFamilyNames(tc.ctx().folder, {"Mom", "Dad", "Eve"}, layer);
            });
    }

    // The records of one save that fit are written together; one that does not keeps its bytes.
    void saveWithATextThatDoesNotFit()
    {
        TestContext tc;
        const SettingsStore& s = tc.ctx().settings;
        QVERIFY(s.writeStrings(SettingsFile::Quillon2, {{3, "a.wav"}, {4, "b.waw"}, {6, "No"}}));
        QVERIFY(!s.writeStrings(SettingsFile::Quillon2,
                                {{3, "c.wav"}, {4, "NineteenCharacters1"}, {6, "Yes"}}));
        QCOMPARE(s.readStrings(SettingsFile::Quillon2, {3, 4, 6}),
                 (QList<QString>{"c.wav", "b.waw", "Yes"}));
        QCOMPARE(tc.readFile("Quillon2.BMP").size(), 105);
    }
};

KORVEL_TEST_CLASS(InterruptedSaveTest)
#include "InterruptedSaveTest.moc"
