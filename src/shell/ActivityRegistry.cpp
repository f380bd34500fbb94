#include "ActivityRegistry.h"

namespace korvel {

QWidget* ActivityRegistry::create(int index, AppContext& ctx) const
{
    const auto it = m_factories.constFind(index);
    return it == m_factories.constEnd() ? nullptr : (*it)(ctx);
}

} // namespace korvel
