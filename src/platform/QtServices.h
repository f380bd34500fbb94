#pragma once

// The platform services as the running program uses them, on Qt and the sound server.

#include <QElapsedTimer>
#include <QHash>
#include <QRandomGenerator>

#include "files/IniFile.h"
#include "platform/Services.h"

namespace korvel {

// All services for a program whose content (help file included) lives in `programFolder`.
Services makeQtServices(const QString& programFolder);

// A lone CR or a CR LF pair in a box text becomes a line break on screen.
QString boxText(const QString& text);

// The window a box or dialog belongs to: the open modal program window, else the active one, else
// the visible main window; the help viewer never owns a box.
QWidget* programParentWindow();

// The width a window needs for the window system to show `title` whole in its title bar: the
// title in the system's title font, bold as most title bars draw it, beside the window's icon and
// three buttons. Message boxes are never narrower than this (nor wider than the screen).
int titleBarWidth(const QString& title);

class QtMessageBox : public MessageBoxService {
public:
    MessageAnswer show(const MessageBoxRequest& request) override;
};

class QtInputBox : public InputBoxService {
public:
    QString ask(const InputBoxRequest& request) override;
};

class QtColorDialog : public ColorDialogService {
public:
    std::optional<QColor> chooseColor(const QColor& start) override;
    std::optional<QFont> chooseFont(const QFont& start) override;
    std::optional<FontChoice> chooseFontAndColor(const FontChoice& start, FontOffer offer) override;
};

class QtClock : public Clock {
public:
    QtClock();
    int currentSecond() override;
    qint64 monotonicMs() override;
    void sleepBriefly() override;

private:
    QElapsedTimer m_timer;
};

class QtRandom : public RandomSource {
public:
    QtRandom();
    double next() override;
    void reseed() override;

private:
    QRandomGenerator m_generator;
};

// The screen pointer as an application-wide override cursor; the arrow removes the override, so
// controls show their own cursors again.
class QtPointer : public PointerService {
public:
    void setShape(PointerShape shape) override;
    PointerShape shape() const override { return m_shape; }

private:
    PointerShape m_shape = PointerShape::Arrow;
};

class QtScreen : public ScreenService {
public:
    QSize sizeTwips() override;
    QRect availableTwips() override;
};

class QtWebPage : public WebPageService {
public:
    bool open(const QUrl& address) override;
};

// key / subkey / value map onto organisation / application / key of the user's settings: the file
// "<key>/<subkey>.conf" in the user's settings folder (or in `folder`), in the platform's settings
// form. Each file is read once and kept; a save keeps its new value for the rest of the run, even
// when the file does not take it, and replaces the file through the program's atomic save.
class QtToolbarLayoutStore : public ToolbarLayoutStore {
public:
    explicit QtToolbarLayoutStore(QString folder = {});
    std::optional<QString> load(const QString& key, const QString& subkey,
                                const QString& value) override;
    FileSave save(const QString& key, const QString& subkey, const QString& value,
                  const QString& layout) override;

    // A layout is a few dozen numbers: a file larger than this is not one the program wrote, and
    // is never read.
    static constexpr qint64 kMaxFileBytes = 4 * 1024;

private:
    QString filePath(const QString& key, const QString& subkey) const;
    // The entries of the file at `path` as first read; nothing when it cannot be read.
    const std::optional<ini::Entries>& entries(const QString& path);

    QString m_folder;
    QHash<QString, std::optional<ini::Entries>> m_kept;
};

class QtModalRunner : public ModalRunner {
public:
    void runModal(QWidget* window, const std::function<void()>& afterShow) override;
};

} // namespace korvel
