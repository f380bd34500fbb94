#include <QTest>

#include "platform/WavFile.h"
#include "support/TestMain.h"

using namespace korvel;

Q_DECLARE_METATYPE(korvel::WavError)

namespace {
// A little builder for RIFF files with any chunk layout, right or wrong.
struct Riff {
    QByteArray bytes;

    static Riff wave()
    {
        Riff r;
        r.bytes = "RIFF";
        r.u32(0); // patched by done()
        r.bytes += "WAVE";
        return r;
    }
    Riff& u16(quint32 v)
    {
        bytes += char(v & 0xFF);
        bytes += char((v >> 8) & 0xFF);
        return *this;
    }
    Riff& u32(quint32 v) { return u16(v & 0xFFFF).u16(v >> 16); }
    Riff& chunk(const char* id, const QByteArray& body, qint64 declared = -1)
    {
        bytes += QByteArray(id, 4);
        u32(quint32(declared < 0 ? body.size() : declared));
        bytes += body;
        if (body.size() % 2 && declared < 0)
            bytes += '\0';
        return *this;
    }
    Riff& fmt(int tag, int channels, int rate, int bits)
    {
        Riff f;
        f.u16(quint32(tag)).u16(quint32(channels)).u32(quint32(rate));
        f.u32(quint32(quint64(rate) * channels * bits / 8)).u16(quint32(channels * bits / 8));
        f.u16(quint32(bits));
        return chunk("fmt ", f.bytes);
    }
    QByteArray done() const
    {
        QByteArray out = bytes;
        const quint32 size = quint32(out.size() - 8);
        for (int i = 0; i < 4; ++i)
            out[4 + i] = char((size >> (8 * i)) & 0xFF);
        return out;
    }
};

WavParseResult parse(const QByteArray& bytes)
{
    return parseWav(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                              std::size_t(bytes.size())));
}
} // namespace

// The WAV reader on well-formed sounds and on files broken in the ways real files are.
class WavFileTest : public QObject {
    Q_OBJECT

private slots:
    void parses_data();
    void parses();
    void samplesPointIntoTheBuffer();
    void survivesEveryTruncation();
    void toneAndWriterRoundTrip();
};

void WavFileTest::parses_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<WavError>("error");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("sampleBytes");

    const QByteArray eight(100, '\x80');
    const QByteArray sixteen(400, '\x01');

    QTest::newRow("8-bit mono") << Riff::wave().fmt(1, 1, 11025, 8).chunk("data", eight).done()
                                << WavError::None << 1 << 11025 << 8 << 100;
    QTest::newRow("16-bit mono") << Riff::wave().fmt(1, 1, 22050, 16).chunk("data", sixteen).done()
                                 << WavError::None << 1 << 22050 << 16 << 400;
    QTest::newRow("8-bit stereo") << Riff::wave().fmt(1, 2, 8000, 8).chunk("data", eight).done()
                                  << WavError::None << 2 << 8000 << 8 << 100;
    QTest::newRow("16-bit stereo")
        << Riff::wave().fmt(1, 2, 44100, 16).chunk("data", sixteen).done() << WavError::None << 2
        << 44100 << 16 << 400;
    QTest::newRow("odd chunk padded before data")
        << Riff::wave().fmt(1, 1, 22050, 16).chunk("LIST", "abc").chunk("data", sixteen).done()
        << WavError::None << 1 << 22050 << 16 << 400;
    QTest::newRow("odd data keeps whole frames")
        << Riff::wave().fmt(1, 1, 22050, 16).chunk("data", QByteArray(7, 'x')).done()
        << WavError::None << 1 << 22050 << 16 << 6;
    QTest::newRow("data larger than the file keeps what is there")
        << Riff::wave().fmt(1, 2, 22050, 16).chunk("data", QByteArray(42, 'x'), 100000).done()
        << WavError::None << 2 << 22050 << 16 << 40;
    QTest::newRow("empty data") << Riff::wave().fmt(1, 1, 22050, 16).chunk("data", {}).done()
                                << WavError::None << 1 << 22050 << 16 << 0;
    QTest::newRow("wrong RIFF size ignored")
        << Riff::wave().fmt(1, 1, 22050, 8).chunk("data", eight).bytes << WavError::None << 1
        << 22050 << 8 << 100;

    QTest::newRow("empty file") << QByteArray() << WavError::NotRiff << 0 << 0 << 0 << 0;
    QTest::newRow("wrong magic") << QByteArray("RIFX\0\0\0\0WAVEfmt ", 16) << WavError::NotRiff << 0
                                 << 0 << 0 << 0;
    QTest::newRow("not WAVE") << QByteArray("RIFF\x04\0\0\0AVI ", 12) << WavError::NotRiff << 0 << 0
                              << 0 << 0;
    QTest::newRow("text file") << QByteArray("hello, this is not a sound\r\n") << WavError::NotRiff
                               << 0 << 0 << 0 << 0;
    QTest::newRow("header only") << Riff::wave().done() << WavError::NoFormat << 0 << 0 << 0 << 0;
    QTest::newRow("fmt truncated") << Riff::wave().fmt(1, 1, 22050, 16).done().left(12 + 8 + 10)
                                   << WavError::NoFormat << 0 << 0 << 0 << 0;
    QTest::newRow("data before fmt") << Riff::wave().chunk("data", eight).fmt(1, 1, 22050, 8).done()
                                     << WavError::NoFormat << 0 << 0 << 0 << 0;
    QTest::newRow("no data chunk") << Riff::wave().fmt(1, 1, 22050, 16).chunk("LIST", "ab").done()
                                   << WavError::NoData << 0 << 0 << 0 << 0;
    QTest::newRow("huge chunk before data") << Riff::wave()
                                                   .fmt(1, 1, 22050, 16)
                                                   .chunk("junk", "ab", 0xFFFFFFFFu)
                                                   .chunk("data", eight)
                                                   .done()
                                            << WavError::NoData << 0 << 0 << 0 << 0;
    QTest::newRow("compressed") << Riff::wave().fmt(2, 1, 22050, 4).chunk("data", eight).done()
                                << WavError::UnsupportedFormat << 0 << 0 << 0 << 0;
    QTest::newRow("24-bit") << Riff::wave().fmt(1, 1, 22050, 24).chunk("data", eight).done()
                            << WavError::UnsupportedFormat << 0 << 0 << 0 << 0;
    QTest::newRow("six channels") << Riff::wave().fmt(1, 6, 22050, 16).chunk("data", eight).done()
                                  << WavError::UnsupportedFormat << 0 << 0 << 0 << 0;
    QTest::newRow("zero channels") << Riff::wave().fmt(1, 0, 22050, 16).chunk("data", eight).done()
                                   << WavError::UnsupportedFormat << 0 << 0 << 0 << 0;
    QTest::newRow("rate zero") << Riff::wave().fmt(1, 1, 0, 16).chunk("data", eight).done()
                               << WavError::UnsupportedFormat << 0 << 0 << 0 << 0;
    QTest::newRow("absurd rate")
        << Riff::wave().fmt(1, 1, 0x7FFFFFFF, 8).chunk("data", eight).done()
        << WavError::UnsupportedFormat << 0 << 0 << 0 << 0;
}

void WavFileTest::parses()
{
    QFETCH(QByteArray, file);
    QFETCH(WavError, error);
    const WavParseResult result = parse(file);
    QCOMPARE(result.error, error);
    if (error != WavError::None) {
        QVERIFY(result.sound.samples.empty());
        return;
    }
    QTEST(result.sound.channels, "channels");
    QTEST(result.sound.sampleRate, "rate");
    QTEST(result.sound.bitsPerSample, "bits");
    QTEST(int(result.sound.samples.size()), "sampleBytes");
}

void WavFileTest::samplesPointIntoTheBuffer()
{
    const QByteArray data("\x10\x20\x30\x40", 4);
    const QByteArray file = Riff::wave().fmt(1, 1, 8000, 16).chunk("data", data).done();
    const WavParseResult result = parse(file);
    QVERIFY(result.ok());
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(result.sound.samples.data()), 4), data);
    QCOMPARE(result.sound.seconds(), 2.0 / 8000);
}

void WavFileTest::survivesEveryTruncation()
{
    // Every prefix of a good file either parses to a sound inside the prefix or is refused.
    const QByteArray file = Riff::wave()
                                .fmt(1, 2, 22050, 16)
                                .chunk("LIST", "odd")
                                .chunk("data", QByteArray(64, 'x'))
                                .done();
    for (int n = 0; n <= file.size(); ++n) {
        const QByteArray prefix = file.left(n);
        const WavParseResult result = parse(prefix);
        if (!result.ok())
            continue;
        const auto* begin = reinterpret_cast<const std::uint8_t*>(prefix.constData());
        QVERIFY(result.sound.samples.data() >= begin);
        QVERIFY(result.sound.samples.data() + result.sound.samples.size() <= begin + n);
        QCOMPARE(int(result.sound.samples.size()) % 4, 0);
    }
}

void WavFileTest::toneAndWriterRoundTrip()
{
    const std::vector<std::uint8_t> tone = makeTone(22050, 440, 0.5);
    QCOMPARE(int(tone.size()), 22050); // 11025 frames of two bytes
    // Soft edges: the first and last samples are silent.
    QCOMPARE(tone[0] | tone[1], 0);
    QCOMPARE(tone[tone.size() - 2] | tone[tone.size() - 1], 0);

    const std::vector<std::uint8_t> file = makeWavFile(22050, 1, 16, tone);
    const WavParseResult result = parseWav(file);
    QVERIFY(result.ok());
    QCOMPARE(result.sound.seconds(), 0.5);
    QVERIFY(std::equal(tone.begin(), tone.end(), result.sound.samples.begin()));
}

KORVEL_TEST_CLASS(WavFileTest)
#include "WavFileTest.moc"
