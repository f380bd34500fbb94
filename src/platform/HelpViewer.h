#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/HelpFile.h"
#include "platform/Services.h"

class QPushButton;
class QTextBrowser;
class QUrl;

namespace korvel {

struct FileRead;

// The help window: a window of its own, with no parent widget, so the modal program windows never
// block it. It reads the help file again for every request, and says inside itself when the file
// is missing or cannot be read, or the topic is missing. It opens centred over the main window and
// kept above the program window it was asked from; Esc closes it.
class HelpViewer : public QWidget {
    Q_OBJECT

public:
    // The help file `fileName` of the program folder `folder`.
    HelpViewer(QString folder, QString fileName, QWidget* parent = nullptr);

    void showTopic(int contextId);
    void showContents();
    // Shows the viewer, raised and active, over the program window that asked for it: its dialog
    // for the window manager, which keeps it above that window, and, when it opens, placed in
    // the middle of the main window and no larger than fits inside it.
    void present();
    // The program window the viewer last showed as a dialog of.
    QWidget* owner() const { return m_owner; }

    // What the viewer shows now: a topic id, kContentsPage, or kNotFoundPage.
    int currentPage() const { return m_page; }
    QString currentText() const;

    static constexpr int kContentsPage = 0;
    static constexpr int kNotFoundPage = -1;

    // The viewer's size when the main window leaves it room.
    static constexpr int kPreferredWidth = 640;
    static constexpr int kPreferredHeight = 560;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void placeOver(const QWidget* mainWindow);
    void showAsDialogOf(QWidget* owner);
    void display(int page, bool remember);
    // The page shown in place of a help file that did not read, saying what became of it.
    QString unavailableHtml(const FileRead& file) const;
    void openLink(const QUrl& link);
    void goBack();

    QString m_folder;
    QString m_fileName;
    QTextBrowser* m_browser;
    QPushButton* m_back;
    int m_page = kNotFoundPage;
    int m_missingId = 0;
    QList<int> m_history;
    QPointer<QWidget> m_owner;
};

// Help through the viewer above, for the help file in the program folder.
class QtHelp : public HelpService {
public:
    explicit QtHelp(QString programFolder);
    ~QtHelp() override;
    void showTopic(int contextId) override;
    void showContents() override;

    HelpViewer* viewer() const { return m_viewer; }

    static constexpr const char* kFileName = "KorvelAct.hlp";

private:
    HelpViewer* ensureViewer();

    QString m_folder;
    QPointer<HelpViewer> m_viewer;
};

} // namespace korvel
