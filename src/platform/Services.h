#pragma once

// The program's own layer in place of the desktop platform it was designed for: message boxes,
// input boxes, colour dialog, sounds, waits, random numbers, the screen pointer, the screen size,
// help, the web page, the toolbar layout store and modal windows. Windows reach these only through
// the Services bundle in their context, so tests can put doubles in their place.

#include <QColor>
#include <QDate>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

#include "files/FileSave.h"
#include "files/RandomSource.h"
#include "platform/Clipboard.h"
#include "platform/PageServices.h"
#include "platform/TextPrinter.h"

class QWidget;

namespace korvel {

enum class MessageIcon { None, Critical, Question, Exclamation, Information };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct MessageBoxRequest {
    QString title;
    QString text; // a lone CR (character 13) is a line break on screen
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    int defaultButton = 0; // 0-based, in the order the buttons are listed above
};

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual MessageAnswer show(const MessageBoxRequest& request) = 0;
};

struct InputBoxRequest {
    QString prompt;
    QString title;
    QString defaultText;
    std::optional<QPoint> positionTwips; // top-left on the screen, in twips
};

class InputBoxService {
public:
    virtual ~InputBoxService() = default;
    // Cancel gives the empty text, exactly like an empty entry.
    virtual QString ask(const InputBoxRequest& request) = 0;
};

class ColorDialogService {
public:
    virtual ~ColorDialogService() = default;
    // Starts from `start`; nullopt when the user cancelled.
    virtual std::optional<QColor> chooseColor(const QColor& start) = 0;
    // Starts from `start`; nullopt when the user cancelled.
    virtual std::optional<QFont> chooseFont(const QFont& start) = 0;

    // A font with its colour (one of the 16 old colours, or the start colour), sizes 8 to 72.
    struct FontChoice {
        QFont font;
        QColor color;
    };
    enum class FontOffer { ScreenAndPrinter, ScalableOnly };
    // Starts from `start`; nullopt when the user cancelled.
    virtual std::optional<FontChoice> chooseFontAndColor(const FontChoice& start,
                                                         FontOffer offer) = 0;
};

class SoundService {
public:
    virtual ~SoundService() = default;
    // Plays a RIFF/WAVE file synchronously: returns when the sound has ended, processing no window
    // events meanwhile (the windows' pending paints are shown first). A file that cannot be decoded
    // plays the default sound. Returns false when the play call itself failed (no sound server), at
    // once.
    virtual bool playFile(const QString& path) = 0;
    // The platform's default sound, played for a sound file that does not exist.
    virtual bool playDefault() = 0;
    virtual void beep() = 0;
};

// The clock behind the busy waits: the current second of the time of day, and short sleeps.
class Clock {
public:
    virtual ~Clock() = default;
    virtual int currentSecond() = 0; // 0..59
    virtual qint64 monotonicMs() = 0;
    virtual void sleepBriefly() = 0; // a few milliseconds, processing no events
    // Called as a wait begins: what the windows show now is what the user sees while it lasts.
    virtual void beginWait();
    virtual QDate today() { return QDate::currentDate(); } // the system date
};

enum class PointerShape { Arrow, Hourglass, NoDrop, IBeam };

class PointerService {
public:
    virtual ~PointerService() = default;
    virtual void setShape(PointerShape shape) = 0;
    virtual PointerShape shape() const = 0;
};

class ScreenService {
public:
    virtual ~ScreenService() = default;
    virtual QSize sizeTwips() = 0;
    // The part of the screen that windows may take (without panels and task bars), in twips.
    virtual QRect availableTwips() { return {QPoint(0, 0), sizeTwips()}; }
};

class HelpService {
public:
    virtual ~HelpService() = default;
    virtual void showTopic(int contextId) = 0; // the topic of a context id; does not block
    virtual void showContents() = 0;           // the contents page (the help finder)
};

class WebPageService {
public:
    virtual ~WebPageService() = default;
    // Opens the address in the browser without waiting; only http and https are ever opened.
    // False when the address is not such a one or no browser could be started.
    virtual bool open(const QUrl& address) = 0;
    // Only web addresses with a host are handed to the browser; anything else (files, mail,
    // custom schemes) could start other programs.
    static bool isOpenableAddress(const QUrl& address);
};

// Keeps the launcher toolbar's layout between runs under key / subkey / value. A save names the
// copy it kept of a file it could not read as its own.
class ToolbarLayoutStore {
public:
    virtual ~ToolbarLayoutStore() = default;
    virtual std::optional<QString> load(const QString& key, const QString& subkey,
                                        const QString& value) = 0;
    virtual FileSave save(const QString& key, const QString& subkey, const QString& value,
                          const QString& layout) = 0;
};

// Shows a program window modally (window-modal over its parent, so parentless windows such as
// the help viewer stay usable) and returns when it has closed. `afterShow` runs once, right after
// the window is first shown: that is where the program raises the window's Activate. The caller
// deletes the window afterwards.
class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    virtual void runModal(QWidget* window, const std::function<void()>& afterShow) = 0;
};

struct Services {
    std::unique_ptr<MessageBoxService> messageBox;
    std::unique_ptr<InputBoxService> inputBox;
    std::unique_ptr<ColorDialogService> colorDialog;
    std::unique_ptr<SoundService> sound;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<PointerService> pointer;
    std::unique_ptr<ScreenService> screen;
    std::unique_ptr<HelpService> help;
    std::unique_ptr<WebPageService> webPage;
    std::unique_ptr<ToolbarLayoutStore> toolbarLayout;
    std::unique_ptr<ModalRunner> modal;
    std::unique_ptr<TextPrinter> printer; // the default printer
    std::unique_ptr<ClipboardService> clipboard;
    std::unique_ptr<PageSetupService> pageSetup;
    std::unique_ptr<PagePrintService> pagePrinter;
};

} // namespace korvel
