/*
 * Binds a controller to its view until onDestroy clears the pointer.
 */
#include "controllers/controller_base.h"

ControllerBase::ControllerBase(ControllerOwner* owner, QString code, int type)
    : view(owner), m_code(std::move(code)), m_type(type)
{
    view->onDestroy.add(this, [this] { view = nullptr; });
}
