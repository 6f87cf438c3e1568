// What a controller needs of the view that owns it.
#pragma once

#include "core/network/response_object.h"
#include "engine/event.h"

class ControllerOwner {
public:
    virtual void handleErrorMessage(const QString& code, int type, const ErrorMessage& errorMessage) = 0;

    Event<bool> onActiveChange;
    Event<> onDestroy;

protected:
    ~ControllerOwner() = default;
};
