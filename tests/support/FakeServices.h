#pragma once

// Test doubles of the platform services: they record what the program asked for and answer from
// scripts, so a test can play a whole round without real boxes, sounds or waits.

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

#include "platform/Services.h"
#include "shell/AppContext.h"
#include "support/engine/FakeRandom.h"

class QWidget;

namespace korvel::test {

// What the visible windows showed on the screen as a wait or a sound began: each window's screen
// image by object name, and whether that image was already complete (a full repaint changes
// nothing), i.e. no paint was left pending while the program blocked.
struct ScreenShot {
    QString what; // "wait", "beep", "default" or the sound file's name
    QHash<QString, QImage> windows;
    bool complete = true;
};
ScreenShot takeScreenShot(const QString& what);

class FakeMessageBox : public MessageBoxService {
public:
    MessageAnswer show(const MessageBoxRequest& request) override;

    // Answers for the next boxes, in order. A box with no scripted answer fails the running test
    // unless a default answer is set.
    void answer(MessageAnswer a) { script.enqueue(a); }
    QQueue<MessageAnswer> script;
    std::optional<MessageAnswer> defaultAnswer;
    // Runs inside the box, before it answers (to look at the program while the box is open).
    std::function<void(const MessageBoxRequest&)> onShow;
    QList<MessageBoxRequest> shown;

    QStringList titles() const;
};

class FakeInputBox : public InputBoxService {
public:
    QString ask(const InputBoxRequest& request) override;
    QQueue<QString> script;
    QList<InputBoxRequest> asked;
    // Runs inside the box, before it answers (to look at the program while the box is open).
    std::function<void(const InputBoxRequest&)> onAsk;
};

class FakeColorDialog : public ColorDialogService {
public:
    std::optional<QColor> chooseColor(const QColor& start) override;
    std::optional<QFont> chooseFont(const QFont& start) override;
    QQueue<std::optional<QColor>> colors; // nullopt = the user cancels
    QQueue<std::optional<QFont>> fonts;
    QList<QColor> colorStarts;
    QList<QFont> fontStarts;

    std::optional<FontChoice> chooseFontAndColor(const FontChoice& start, FontOffer offer) override;
    QQueue<std::optional<FontChoice>> fontChoices; // nullopt = the user cancels
    QList<FontChoice> fontChoiceStarts;
    QList<FontOffer> fontChoiceOffers;
};

class FakeSound : public SoundService {
public:
    struct Event {
        enum class Kind { Beep, File, Default } kind;
        QString path; // file name only, for File
        bool operator==(const Event&) const = default;
    };
    bool playFile(const QString& path) override;
    bool playDefault() override;
    void beep() override;

    bool failPlays = false; // no sound server: every play call fails at once
    QList<Event> events;
    // Runs while a sound "plays" (to look at the pointer, say).
    std::function<void(const Event&)> onPlay;

    QStringList describe() const; // "beep", "default", or the file name
    QList<ScreenShot> screens;    // one per sound, taken as it began
};

// A clock that advances only when the program sleeps on it.
class FakeClock : public Clock {
public:
    int currentSecond() override;
    qint64 monotonicMs() override { return ms; }
    void sleepBriefly() override;
    void beginWait() override;

    int startSecond = 0;
    qint64 ms = 0;
    int stepMs = 10;
    bool frozen = false; // the second never changes (a clock that misses its second)
    int sleeps = 0;
    QList<ScreenShot> screens; // one per wait, taken as it began
    // Runs as a wait begins, after its screen shot.
    std::function<void(const ScreenShot&)> onWait;
    QDate todayDate{2026, 12, 13};
    QDate today() override { return todayDate; }
};

// The clipboard in memory.
class FakeClipboard : public ClipboardService {
public:
    void clear() override
    {
        text.clear();
        ++clears;
    }
    void setText(const QString& value) override { text = value; }
    bool setImage(const QImage& value) override
    {
        image = value;
        return !value.isNull();
    }
    QString text;
    QImage image;
    int clears = 0;
};

// A printer that records every line with its font, size and position; it can refuse fonts or
// fail as a missing printer does.
class FakePrinter : public TextPrinter {
public:
    struct Line {
        QString text;
        QString font;
        double size;
        double x;
        double y;
    };
    struct Page {
        QList<Line> lines;
    };

    bool setFontName(const QString& name) override;
    QString fontName() const override { return font; }
    bool setFontSize(double points) override;
    double currentX() const override { return x; }
    double currentY() const override { return y; }
    bool setCurrentX(double twips) override;
    bool setCurrentY(double twips) override;
    double textWidth(const QString& text) override;
    double printableWidth() override { return missing ? 0 : width; }
    bool printLine(const QString& text) override;
    bool endDocument() override;

    bool missing = false;     // no printer: every output fails
    QStringList refusedFonts; // font names the printer does not have
    double width = 10000;     // printable width in twips
    QString font = QStringLiteral("Arial");
    double size = 12;
    double x = 0;
    double y = 0;
    QList<Line> current; // the page in progress
    QList<Page> pages;   // the pages sent to the printer
};

// The page-setup dialog from a script: each entry is the orientation the user picks, nullopt a
// cancel; an empty script cancels.
class FakePageSetup : public PageSetupService {
public:
    bool setupPage(QPageLayout& layout) override;
    QQueue<std::optional<QPageLayout::Orientation>> script;
    QList<QPageLayout> starts;
};

// Printing into a PDF file when `pdfPath` is set; `missing` is a machine without a printer.
class FakePagePrinter : public PagePrintService {
public:
    bool print(const QPageLayout& layout,
               const std::function<bool(QPagedPaintDevice&)>& render) override;
    QString pdfPath;
    bool missing = false;
    int printed = 0;
    int refused = 0;
};

class FakePointer : public PointerService {
public:
    void setShape(PointerShape s) override;
    PointerShape shape() const override { return current; }
    PointerShape current = PointerShape::Arrow;
    QList<PointerShape> history;
};

class FakeScreen : public ScreenService {
public:
    QSize sizeTwips() override { return size; }
    QRect availableTwips() override { return available.isNull() ? QRect({0, 0}, size) : available; }
    QSize size{1280 * 15, 1024 * 15};
    QRect available; // null: the whole screen
};

class FakeHelp : public HelpService {
public:
    void showTopic(int contextId) override { calls.append({1, contextId}); }
    void showContents() override { calls.append({11, 0}); }
    struct Call {
        int command; // 1 topic, 11 contents
        int contextId;
        bool operator==(const Call&) const = default;
    };
    QList<Call> calls;
};

class FakeWebPage : public WebPageService {
public:
    bool open(const QUrl& address) override;
    QList<QUrl> opened;
    bool browserStarts = true; // false: a machine with no web browser
};

class MemoryToolbarLayoutStore : public ToolbarLayoutStore {
public:
    std::optional<QString> load(const QString& key, const QString& subkey,
                                const QString& value) override;
    FileSave save(const QString& key, const QString& subkey, const QString& value,
                  const QString& layout) override;
    QHash<QString, QString> values;
    int saves = 0;
};

// Shows the window, runs `afterShow` (its Activate), then the next scripted callback with the
// window, then closes the window if the callback left it open. Without a callback the window is
// closed at once.
class FakeModalRunner : public ModalRunner {
public:
    void runModal(QWidget* window, const std::function<void()>& afterShow) override;
    QQueue<std::function<void(QWidget*)>> script;
    QStringList shownNames; // objectName of each window shown
    QStringList shownTitles;
    int depth = 0;
    int maxDepth = 0;
};

// A program folder in a temporary directory and an AppContext whose services are all doubles.
class TestContext {
    struct Doubles;
    QTemporaryDir m_dir;
    std::unique_ptr<Doubles> m_doubles;

public:
    TestContext();
    ~TestContext();

    AppContext& ctx() { return *m_ctx; }
    ProgramState& state() { return m_ctx->state; }
    QString folderPath() const { return m_dir.path(); }
    QString filePath(const QString& name) const;

    // Writes a file into the program folder.
    void writeFile(const QString& name, const QByteArray& bytes) const;
    QByteArray readFile(const QString& name) const;
    // Copies files from the repository's content/ folder into the program folder.
    void copyContent(const QStringList& names) const;

    FakeMessageBox& messageBox;
    FakeInputBox& inputBox;
    FakeColorDialog& colorDialog;
    FakeSound& sound;
    FakeClock& clock;
    FakeRandom& random;
    FakePointer& pointer;
    FakeScreen& screen;
    FakeHelp& help;
    FakeWebPage& webPage;
    MemoryToolbarLayoutStore& toolbarLayout;
    FakeModalRunner& modal;
    FakePrinter& printer;
    FakeClipboard& clipboard;
    FakePageSetup& pageSetup;
    FakePagePrinter& pagePrinter;

private:
    std::unique_ptr<AppContext> m_ctx;
};

} // namespace korvel::test
