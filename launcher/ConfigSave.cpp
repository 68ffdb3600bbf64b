#include "launcher/ConfigSave.h"

#include "platform/IniSave.h"

namespace launcher {

std::optional<std::string> SaveConfigValues(const std::string& path,
                                            const std::vector<ConfigSection>& sections) {
    return platform::SaveIniValues(path, sections);
}

} // namespace launcher
