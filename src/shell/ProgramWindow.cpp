#include "ProgramWindow.h"

#include <QPointer>
#include <QWidget>

#include "shell/AppContext.h"
#include "shell/SharedProcedures.h"

namespace korvel {

void showModal(AppContext& ctx, QWidget* window)
{
    QPointer<QWidget> guard(window);
    ctx.services.modal->runModal(window, [guard] {
        if (auto* activatable = dynamic_cast<Activatable*>(guard.data())) {
            const shared::ActivationEvents activation;
            activatable->activate();
        }
    });
}

} // namespace korvel
