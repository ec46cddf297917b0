#pragma once

// The base of every fake service: installs the fake as the instance in force for its lifetime.
template <typename Interface> class InstalledFake : public Interface
{
public:
    InstalledFake(const InstalledFake&) = delete;
    InstalledFake& operator=(const InstalledFake&) = delete;

protected:
    InstalledFake() { Interface::install(this); }
    ~InstalledFake() override { Interface::install(nullptr); }
};
