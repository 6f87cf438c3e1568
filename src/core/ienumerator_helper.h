// Hosts routines that must outlive the view that starts them. Such a routine holds views by QPointer.
#pragma once

#include "engine/routine.h"
#include "engine/singleton.h"

class IEnumeratorHelper : public RoutineScope, public Singleton<IEnumeratorHelper> {};
