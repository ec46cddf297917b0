/*
 * Checks the environment variable that turns down every power-off request.
 */
#include "platform/powercontrol.h"

#include <QtGlobal>

bool powerOffRefusedByEnvironment()
{
    return qEnvironmentVariableIsSet(kNoPowerOffVariable);
}
