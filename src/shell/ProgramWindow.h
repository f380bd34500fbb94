#pragma once

class QWidget;

namespace korvel {

class AppContext;

// A window of the program with an Activate of its own. Activate is raised by our code, not taken
// from the toolkit's activation events (which also fire when a message box closes): after the
// window's first show, and by the window itself after a modal program window it opened has closed.
class Activatable {
public:
    virtual ~Activatable() = default;
    virtual void activate() = 0;
};

// Shows a program window modally and returns when it has closed; raises its Activate after the
// first show when it has one. The caller owns and deletes the window.
void showModal(AppContext& ctx, QWidget* window);

} // namespace korvel
