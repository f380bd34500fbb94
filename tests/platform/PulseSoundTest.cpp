#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "platform/PulseSound.h"
#include "platform/WavFile.h"
#include "support/TestMain.h"

using namespace korvel;

namespace {
// A sound server of the test's own, with a null sink, reached through a socket in a temporary
// folder, so the test neither needs nor disturbs a real one.
class PrivateSoundServer {
public:
    ~PrivateSoundServer() { stop(); }

    bool start(QString* why)
    {
        const QString binary = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (binary.isEmpty()) {
            *why = QStringLiteral("no pulseaudio binary on this machine");
            return false;
        }
        if (!m_dir.isValid()) {
            *why = QStringLiteral("no temporary folder");
            return false;
        }
        const QString home = m_dir.filePath(QStringLiteral("home"));
        const QString runtime = m_dir.filePath(QStringLiteral("run"));
        QDir().mkpath(home);
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_socket = m_dir.filePath(QStringLiteral("pa.sock"));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        env.remove(QStringLiteral("PULSE_SERVER"));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        m_process.setProcessEnvironment(env);
        // Without rewinds the null sink takes each new stream at once; with them every stream
        // after the first waits out the sink's long idle block, which would blur the timing.
        // Into a file, so a talkative server can never stall on a full pipe.
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setStandardOutputFile(m_dir.filePath(QStringLiteral("pa.log")));
        m_process.start(
            binary,
            {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
             QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
             QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-target=stderr"),
             QStringLiteral("-L"), QStringLiteral("module-null-sink norewinds=1"),
             QStringLiteral("-L"),
             QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + m_socket});
        if (!m_process.waitForStarted(10000)) {
            *why = QStringLiteral("pulseaudio did not start");
            return false;
        }
        // The socket appears once the server is ready to take clients.
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(m_socket) && m_process.state() == QProcess::Running &&
               waited.elapsed() < 20000)
            QTest::qWait(50);
        if (!QFile::exists(m_socket)) {
            QFile log(m_dir.filePath(QStringLiteral("pa.log")));
            const QByteArray said = log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
            *why = QStringLiteral("pulseaudio did not come up: ") +
                   QString::fromLocal8Bit(said).right(500);
            stop();
            return false;
        }
        return true;
    }

    void stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000)) {
                m_process.kill();
                m_process.waitForFinished(5000);
            }
        }
    }

    QByteArray address() const { return "unix:" + m_socket.toLocal8Bit(); }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_socket;
};

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

QString writeTone(const QTemporaryDir& dir, const QString& name, double seconds)
{
    const std::vector<std::uint8_t> samples = makeTone(22050, 523, seconds, 0.2);
    const std::vector<std::uint8_t> wav = makeWavFile(22050, 1, 16, samples);
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(reinterpret_cast<const char*>(wav.data()), qint64(wav.size()));
    return path;
}
} // namespace

// Real playback through the sound server: the call lasts as long as the sound, and fails at once
// when there is no server.
class PulseSoundTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void playBlocksForTheSoundsLength();
    void undecodableFilePlaysTheDefaultSound();
    void shippedWelcomeSoundPlays();
    void failsFastWithoutAServer();

private:
    std::unique_ptr<PrivateSoundServer> m_server;
    QString m_skipReason;
    QTemporaryDir m_files;
};

void PulseSoundTest::initTestCase()
{
    m_server = std::make_unique<PrivateSoundServer>();
    if (!m_server->start(&m_skipReason))
        m_server.reset();
}

void PulseSoundTest::cleanupTestCase()
{
    m_server.reset();
}

void PulseSoundTest::playBlocksForTheSoundsLength()
{
    if (!m_server)
        QSKIP(qPrintable(m_skipReason));
    ScopedEnv server("PULSE_SERVER", m_server->address());
    // Any extension: the welcome sounds are .wa1 files.
    const QString path = writeTone(m_files, QStringLiteral("Tone.wa1"), 0.8);
    PulseSound sound;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(sound.playFile(path));
    const qint64 elapsed = timer.elapsed();
    QVERIFY2(elapsed >= 560, qPrintable(QString::number(elapsed)));
    QVERIFY2(elapsed < 800 + 20000, qPrintable(QString::number(elapsed)));
}

void PulseSoundTest::undecodableFilePlaysTheDefaultSound()
{
    if (!m_server)
        QSKIP(qPrintable(m_skipReason));
    ScopedEnv server("PULSE_SERVER", m_server->address());
    const QString path = m_files.filePath(QStringLiteral("Broken.wav"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("RIFF\x10\0\0\0WAVEnonsense", 20);
    file.close();
    PulseSound sound;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(sound.playFile(path));
    // The default sound is two notes of 0.3 seconds together.
    QVERIFY2(timer.elapsed() >= 210, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(sound.playFile(m_files.filePath(QStringLiteral("Missing.wav"))));
    sound.beep();
}

void PulseSoundTest::shippedWelcomeSoundPlays()
{
    if (!m_server)
        QSKIP(qPrintable(m_skipReason));
    ScopedEnv server("PULSE_SERVER", m_server->address());
    const QString path = QStringLiteral(KORVEL_SOURCE_DIR "/content/Start2.wa1");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const WavParseResult parsed = parseWav(std::span(
        reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())));
    QVERIFY(parsed.ok());
    const qint64 lengthMs = qint64(parsed.sound.seconds() * 1000);
    PulseSound sound;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(sound.playFile(path));
    QVERIFY2(timer.elapsed() >= lengthMs * 7 / 10,
             qPrintable(QStringLiteral("%1 of %2 ms").arg(timer.elapsed()).arg(lengthMs)));
}

void PulseSoundTest::failsFastWithoutAServer()
{
    const QString missing = m_files.filePath(QStringLiteral("no-such-server.sock"));
    ScopedEnv server("PULSE_SERVER", "unix:" + missing.toLocal8Bit());
    const QString path = writeTone(m_files, QStringLiteral("Long.wav"), 3.0);
    PulseSound sound;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!sound.playFile(path));
    QVERIFY(!sound.playDefault());
    sound.beep(); // falls back to the toolkit's beep, and returns
    QVERIFY2(timer.elapsed() < 1500, qPrintable(QString::number(timer.elapsed())));
}

KORVEL_TEST_CLASS(PulseSoundTest)
#include "PulseSoundTest.moc"
