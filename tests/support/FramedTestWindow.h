#pragma once

#include <QMenu>
#include <QPushButton>

#include "files/SettingsRecords.h"
#include "shell/ActivityFrame.h"
#include "shell/AppContext.h"

namespace korvel::test {

// A framed activity window used only by the tests: a content panel, Start and Exit buttons, the
// side buttons of the scripture window, and a load that runs the frame's steps in order.
class FramedTestWindow : public ActivityFrame {
    Q_OBJECT
public:
    explicit FramedTestWindow(AppContext& ctx, SettingSlot slot = {SettingsFile::GColor1, 67},
                              bool failLoad = false);

    void activate() override;

    QWidget* Panel3D1;
    QPushButton* Command1; // Exit
    QPushButton* Command3; // Start
    int activations = 0;
    int helpId = 4030;
    // ActivityMode and PendingActivity seen while the window loaded
    qint16 loadedPending = -1;

protected:
    int helpContextId() const override { return helpId; }
    SettingSlot colorSlot() const override { return m_slot; }
    QWidget* startButton() const override { return Command3; }
    QWidget* cancelButton() const override { return Command1; }
    void handleSideButton(int index) override;

private:
    QMenu* m_mO;
    SettingSlot m_slot;
};

} // namespace korvel::test
