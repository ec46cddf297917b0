// A profile of any bytes through everything that reads it: the editor's load, the switch builder and the
// save of the choices. Errors are the profile's own; nothing else may happen.
#include "fuzzsupport.h"
#include "platform/errors.h"
#include "profiles/profilemodel.h"
#include "profiles/profileswitches.h"
#include "split/windowscommandline.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = writeFuzzFile(QStringLiteral("Fuzz.apf"), fuzzBytes(data, size));
    ProfileModel model;
    try {
        model.LoadProfile(path);
    } catch (const BrindlecutError&) {
    }
    QString switches;
    try {
        BuildProfileSwitches(path, model, switches);
    } catch (const BrindlecutError&) {
    }
    splitWindowsCommandLine(switches);
    try {
        model.SaveProfile(path);
    } catch (const BrindlecutError&) {
    }
    return 0;
}
