#include "platform/powercontrol.h"

#include <QtGlobal>

bool PowerOffRefusedByEnvironment()
{
    return qEnvironmentVariableIsSet(kNoPowerOffVariable);
}
