#pragma once

#include "platform/powercontrol.h"
#include "support/installedfake.h"

// Records power-off requests and answers them with `succeeds`. Installs itself for its lifetime.
class FakePowerControl final : public InstalledFake<PowerControl>
{
public:
    bool powerOff() override
    {
        ++requests;
        return succeeds;
    }

    int requests = 0;
    bool succeeds = true;
};
