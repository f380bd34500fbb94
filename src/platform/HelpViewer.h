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

// The help window: a window of its own, with no parent, so the modal program windows never block
// it. It reads the help file again for every request, and says inside itself when the file or the
// topic is missing.
class HelpViewer : public QWidget {
    Q_OBJECT

public:
    explicit HelpViewer(QString helpFilePath, QWidget* parent = nullptr);

    void showTopic(int contextId);
    void showContents();

    // What the viewer shows now: a topic id, kContentsPage, or kNotFoundPage.
    int currentPage() const { return m_page; }
    QString currentText() const;

    static constexpr int kContentsPage = 0;
    static constexpr int kNotFoundPage = -1;

private:
    void display(int page, bool remember);
    void openLink(const QUrl& link);
    void goBack();

    QString m_path;
    QTextBrowser* m_browser;
    QPushButton* m_back;
    int m_page = kNotFoundPage;
    int m_missingId = 0;
    QList<int> m_history;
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
