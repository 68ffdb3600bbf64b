#include "launcher/ConfigSave.h"

#include "launcher/LauncherSettings.h"
#include "platform/IniSave.h"

namespace launcher {

std::optional<std::string> SaveConfigValues(const std::string& path,
                                            const std::vector<platform::IniAssignment>& values) {
    return platform::SaveIniValues(path, kSetupSection, values);
}

} // namespace launcher
