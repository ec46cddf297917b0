#pragma once

// A service with one instance in force for the whole program, which a test can replace: the platform's own
// unless another was installed. `Interface` derives from InstallableService<Interface> and defines
// `static Interface& platformInstance()`, the platform's own instance.
template <typename Interface> class InstallableService
{
public:
    // The instance in force.
    static Interface& instance() { return s_installed ? *s_installed : Interface::platformInstance(); }
    // Installs `service` (not owned); nullptr puts the platform's own back.
    static void install(Interface* service) { s_installed = service; }

protected:
    InstallableService() = default;
    ~InstallableService() = default;

private:
    static inline Interface* s_installed = nullptr;
};
