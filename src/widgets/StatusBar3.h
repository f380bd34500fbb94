#pragma once

#include <QList>
#include <QStatusBar>

class QLabel;

namespace korvel {

// The three-panel status bar of every framed window: panel 1 the status text, panel 2 and panel 3
// the texts that restore a removed toolbar when clicked. Panels are numbered from 1.
class StatusBar3 : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBar3(QWidget* parent = nullptr);

    void setPanelText(int panel, const QString& text);
    QString panelText(int panel) const;
    // Visible means the panel's own flag, so it holds before the window is shown.
    void setPanelVisible(int panel, bool visible);
    bool isPanelVisible(int panel) const;
    QLabel* panel(int panel) const;

    // Clicks a panel as the user would.
    void clickPanel(int panel);

signals:
    void panelClicked(int panel, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QLabel*> m_panels;
};

} // namespace korvel
