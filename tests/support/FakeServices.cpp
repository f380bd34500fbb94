/*
 * Test doubles for the platform services, and the TestContext that builds them. Each double
 * records every request in public lists and answers from a queue the test fills beforehand, so
 * calls are answered in the order they arrive. An empty queue means a cancel, a refusal or an
 * empty answer, except for message boxes, which fail the test. TestContext creates one of each
 * double, keeps a reference to each one, and moves their ownership into the AppContext it builds
 * on a temporary program folder. Sounds and waits take a ScreenShot of the visible windows as they
 * begin.
 */
#include "FakeServices.h"

#include <QPrinter>

#include "platform/PendingPaints.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace korvel::test {

MessageAnswer FakeMessageBox::show(const MessageBoxRequest& request)
{
    shown.append(request);
    if (onShow)
        onShow(request);
    if (!script.isEmpty())
        return script.dequeue();
    if (defaultAnswer)
        return *defaultAnswer;
    // qFail marks the test failed but does not leave this function. The program still gets the
    // answer that backs out of the box: Ok for Ok, Cancel when there is a Cancel button, and No
    // for YesNo.
    QTest::qFail(
        qPrintable(
            QStringLiteral("unscripted message box \"%1\": %2").arg(request.title, request.text)),
        __FILE__, __LINE__);
    switch (request.buttons) {
    case MessageButtons::Ok:
        return MessageAnswer::Ok;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Cancel;
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    }
    return MessageAnswer::Ok;
}

QStringList FakeMessageBox::titles() const
{
    QStringList t;
    for (const auto& r : shown)
        t.append(r.title);
    return t;
}

QString FakeInputBox::ask(const InputBoxRequest& request)
{
    asked.append(request);
    if (onAsk)
        onAsk(request);
    return script.isEmpty() ? QString() : script.dequeue();
}

std::optional<QColor> FakeColorDialog::chooseColor(const QColor& start)
{
    colorStarts.append(start);
    return colors.isEmpty() ? std::nullopt : colors.dequeue();
}

std::optional<QFont> FakeColorDialog::chooseFont(const QFont& start)
{
    fontStarts.append(start);
    return fonts.isEmpty() ? std::nullopt : fonts.dequeue();
}

std::optional<ColorDialogService::FontChoice>
FakeColorDialog::chooseFontAndColor(const FontChoice& start, FontOffer offer)
{
    fontChoiceStarts.append(start);
    fontChoiceOffers.append(offer);
    return fontChoices.isEmpty() ? std::nullopt : fontChoices.dequeue();
}

bool FakePageSetup::setupPage(QPageLayout& layout)
{
    starts.append(layout);
    if (script.isEmpty())
        return false;
    const auto picked = script.dequeue();
    if (!picked)
        return false;
    layout.setOrientation(*picked);
    return true;
}

bool FakePagePrinter::print(const QPageLayout& layout,
                            const std::function<bool(QPagedPaintDevice&)>& render)
{
    if (missing || pdfPath.isEmpty()) {
        ++refused;
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
    // Full-page mode lets the page layout passed in decide the printable area, not the printer's
    // own margins.
    printer.setFullPage(true);
    printer.setPageLayout(layout);
    if (!render(printer)) {
        ++refused;
        return false;
    }
    ++printed;
    return true;
}

bool FakeSound::playFile(const QString& path)
{
    if (failPlays)
        return false;
    paintPendingWindows();
    screens.append(takeScreenShot(QFileInfo(path).fileName()));
    const Event e{Event::Kind::File, QFileInfo(path).fileName()};
    events.append(e);
    if (onPlay)
        onPlay(e);
    return true;
}

bool FakeSound::playDefault()
{
    if (failPlays)
        return false;
    paintPendingWindows();
    screens.append(takeScreenShot(QStringLiteral("default")));
    const Event e{Event::Kind::Default, {}};
    events.append(e);
    if (onPlay)
        onPlay(e);
    return true;
}

void FakeSound::beep()
{
    paintPendingWindows();
    screens.append(takeScreenShot(QStringLiteral("beep")));
    const Event e{Event::Kind::Beep, {}};
    events.append(e);
    if (onPlay)
        onPlay(e);
}

QStringList FakeSound::describe() const
{
    QStringList out;
    for (const Event& e : events) {
        switch (e.kind) {
        case Event::Kind::Beep:
            out.append(QStringLiteral("beep"));
            break;
        case Event::Kind::Default:
            out.append(QStringLiteral("default"));
            break;
        case Event::Kind::File:
            out.append(e.path);
            break;
        }
    }
    return out;
}

ScreenShot takeScreenShot(const QString& what)
{
    ScreenShot shot{what, {}, true};
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (!window->isVisible() || !window->windowHandle())
            continue;
        QScreen* screen = window->screen();
        const QImage shown = screen->grabWindow(window->winId()).toImage();
        window->repaint();
        const QImage painted = screen->grabWindow(window->winId()).toImage();
        shot.windows.insert(window->objectName(), shown);
        if (shown != painted)
            shot.complete = false;
    }
    return shot;
}

int FakeClock::currentSecond()
{
    if (frozen)
        return startSecond;
    return int((startSecond + ms / 1000) % 60);
}

void FakeClock::beginWait()
{
    Clock::beginWait();
    screens.append(takeScreenShot(QStringLiteral("wait")));
    if (onWait)
        onWait(screens.constLast());
}

void FakeClock::sleepBriefly()
{
    ++sleeps;
    ms += stepMs;
}

void FakePointer::setShape(PointerShape s)
{
    current = s;
    history.append(s);
}

bool FakeWebPage::open(const QUrl& address)
{
    opened.append(address);
    return browserStarts;
}

std::optional<QString> MemoryToolbarLayoutStore::load(const QString& key, const QString& subkey,
                                                      const QString& value)
{
    const QString id = key + QLatin1Char('/') + subkey + QLatin1Char('/') + value;
    if (!values.contains(id))
        return std::nullopt;
    return values.value(id);
}

FileSave MemoryToolbarLayoutStore::save(const QString& key, const QString& subkey,
                                        const QString& value, const QString& layout)
{
    ++saves;
    values.insert(key + QLatin1Char('/') + subkey + QLatin1Char('/') + value, layout);
    return {true, std::nullopt};
}

void FakeModalRunner::runModal(QWidget* window, const std::function<void()>& afterShow)
{
    shownNames.append(window->objectName());
    shownTitles.append(window->windowTitle());
    ++depth;
    maxDepth = qMax(maxDepth, depth);
    window->show();
    if (afterShow)
        afterShow();
    // The callback runs only if the window is still visible after afterShow. A window that closed
    // itself there uses up no script entry.
    if (!script.isEmpty() && window->isVisible()) {
        auto callback = script.dequeue();
        callback(window);
    }
    if (window->isVisible())
        window->close();
    --depth;
}

// Holds a raw pointer to each double next to the Services that own them. The raw pointers stay
// valid after the Services are moved into the AppContext.
struct TestContext::Doubles {
    FakeMessageBox* messageBox;
    FakeInputBox* inputBox;
    FakeColorDialog* colorDialog;
    FakeSound* sound;
    FakeClock* clock;
    FakeRandom* random;
    FakePointer* pointer;
    FakeScreen* screen;
    FakeHelp* help;
    FakeWebPage* webPage;
    MemoryToolbarLayoutStore* toolbarLayout;
    FakeModalRunner* modal;
    FakePrinter* printer;
    FakeClipboard* clipboard;
    FakePageSetup* pageSetup;
    FakePagePrinter* pagePrinter;
    Services services;

    Doubles()
    {
        services.messageBox = own(messageBox);
        services.inputBox = own(inputBox);
        services.colorDialog = own(colorDialog);
        services.sound = own(sound);
        services.clock = own(clock);
        services.random = own(random);
        services.pointer = own(pointer);
        services.screen = own(screen);
        services.help = own(help);
        services.webPage = own(webPage);
        services.toolbarLayout = own(toolbarLayout);
        services.modal = own(modal);
        services.printer = own(printer);
        services.clipboard = own(clipboard);
        services.pageSetup = own(pageSetup);
        services.pagePrinter = own(pagePrinter);
    }

    // Makes a default-constructed T, stores its address in the given pointer, and hands ownership
    // to the caller.
    template <typename T> static std::unique_ptr<T> own(T*& raw)
    {
        auto owned = std::make_unique<T>();
        raw = owned.get();
        return owned;
    }
};

// Members are initialised in declaration order: the temporary folder first, then the doubles, then
// the references taken from the raw pointers, and the AppContext last. The services are moved out
// only after every reference is bound.
TestContext::TestContext()
    : m_doubles(std::make_unique<Doubles>()), messageBox(*m_doubles->messageBox),
      inputBox(*m_doubles->inputBox), colorDialog(*m_doubles->colorDialog),
      sound(*m_doubles->sound), clock(*m_doubles->clock), random(*m_doubles->random),
      pointer(*m_doubles->pointer), screen(*m_doubles->screen), help(*m_doubles->help),
      webPage(*m_doubles->webPage), toolbarLayout(*m_doubles->toolbarLayout),
      modal(*m_doubles->modal), printer(*m_doubles->printer), clipboard(*m_doubles->clipboard),
      pageSetup(*m_doubles->pageSetup), pagePrinter(*m_doubles->pagePrinter)
{
    m_ctx = std::make_unique<AppContext>(m_dir.path(), std::move(m_doubles->services));
}

TestContext::~TestContext() = default;

QString TestContext::filePath(const QString& name) const
{
    return QDir(m_dir.path()).filePath(name);
}

void TestContext::writeFile(const QString& name, const QByteArray& bytes) const
{
    QFile file(filePath(name));
    // QVERIFY2 returns from this function on failure, so nothing is written. Otherwise any earlier
    // content is truncated.
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(name));
    file.write(bytes);
}

QByteArray TestContext::readFile(const QString& name) const
{
    QFile file(filePath(name));
    // A missing or unreadable file gives an empty array.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void TestContext::copyContent(const QStringList& names) const
{
    for (const QString& name : names) {
        const QString source = QStringLiteral(KORVEL_SOURCE_DIR "/content/") + name;
        // The old file is removed first, because QFile::copy does not overwrite an existing file.
        QFile::remove(filePath(name));
        QVERIFY2(QFile::copy(source, filePath(name)), qPrintable(source));
    }
}

bool FakePrinter::setFontName(const QString& name)
{
    // Refused font names match without regard to case. The current font stays as it was.
    if (missing || refusedFonts.contains(name, Qt::CaseInsensitive))
        return false;
    font = name;
    return true;
}

bool FakePrinter::setFontSize(double points)
{
    if (missing)
        return false;
    size = points;
    return true;
}

bool FakePrinter::setCurrentX(double twips)
{
    if (missing)
        return false;
    x = twips;
    return true;
}

bool FakePrinter::setCurrentY(double twips)
{
    if (missing)
        return false;
    y = twips;
    return true;
}

double FakePrinter::textWidth(const QString& text)
{
    // Ten twips per character and point keeps centring checkable.
    return missing ? 0 : text.size() * size * 10;
}

bool FakePrinter::printLine(const QString& text)
{
    if (missing)
        return false;
    current.append({text, font, size, x, y});
    x = 0;
    y += size * 20;
    return true;
}

bool FakePrinter::endDocument()
{
    if (missing)
        return false;
    pages.append({current});
    current.clear();
    x = y = 0;
    return true;
}

} // namespace korvel::test
