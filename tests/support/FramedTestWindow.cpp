/*
 * A minimal activity on ActivityFrame for tests. Its constructor builds the Options menu, a hidden
 * content panel with Start and Exit buttons, and four side toolbar buttons, and fills the frame
 * settings. It then runs the frame's load steps in a fixed order: loadFrameStart, disabling the
 * scripture discussion launcher, the shared load error procedure when failLoad is set, and
 * loadFrameEnd. activate lays out and shows the panel unless the load failed, and handleSideButton
 * maps the toolbar ids to frame actions.
 */
#include "FramedTestWindow.h"

#include <QMenuBar>

#include "shell/SharedProcedures.h"
#include "widgets/ButtonToolbar.h"

namespace korvel::test {

FramedTestWindow::FramedTestWindow(AppContext& ctx, SettingSlot slot, bool failLoad)
    : ActivityFrame(ctx, {QStringLiteral("FramedTestWindow"), QString(), QString()}), m_slot(slot)
{
    // Read before any load step runs, so it keeps the value the window saw as it was created.
    loadedPending = ctx.state.PendingActivity;
    m_mO = addOptionsMenu();
    m_mO->addAction(QStringLiteral("Panel C&olor"), this, &ActivityFrame::changePanelColor)
        ->setObjectName(QStringLiteral("mOC"));
    m_mO->addAction(QStringLiteral("E&xit"), this, &ActivityFrame::exitActivity)
        ->setObjectName(QStringLiteral("mOExit"));

    Panel3D1 = new QWidget(this);
    Panel3D1->setObjectName(QStringLiteral("Panel3D1"));
    Panel3D1->resize(400, 300); // 6000 x 4500 twips
    Panel3D1->hide();
    Command3 = new QPushButton(QStringLiteral("&Start"), Panel3D1);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command1 = new QPushButton(QStringLiteral("E&xit"), Panel3D1);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->move(0, 40);
    connect(Command1, &QPushButton::clicked, this, &ActivityFrame::exitActivity);
    addPopupControl(Panel3D1);
    addPopupControl(Command3);

    toolbar2()->setButtons({{1, QStringLiteral("Panel Color"), {}},
                            {2, QStringLiteral("Sound"), {}},
                            {3, QStringLiteral("Help"), {}},
                            {4, QStringLiteral("Exit"), {}}});

    // These are set before loadFrameStart below, so the load steps find the panel, its offset and
    // the coloured panels in place.
    m_frame.contentPanel = Panel3D1;
    m_frame.panelTopOffset = 100;
    m_frame.coloredPanels = {Panel3D1};

    loadFrameStart();
    disableLauncherButtons({launch::DiscussionScripturesActivity});
    // The error procedure runs between the two frame steps, the way a failure partway through a
    // load would.
    if (failLoad)
        shared::loadErrorProtocol(ctx);
    loadFrameEnd();
}

void FramedTestWindow::activate()
{
    // Counted even when the failed-load check closes the window below.
    ++activations;
    shared::pointerNormal(m_ctx);
    if (closeIfLoadFailed())
        return;
    centerContentPanel();
    applyStatusCaption();
    Panel3D1->show();
}

void FramedTestWindow::handleSideButton(int index)
{
    // Index numbers match the toolbar ids set in the constructor. Any other index does nothing.
    switch (index) {
    case 1:
        changePanelColor();
        break;
    case 2:
        showSoundSettings();
        break;
    case 3:
        showActivityHelp();
        break;
    case 4:
        exitActivity();
        break;
    default:
        break;
    }
}

} // namespace korvel::test
