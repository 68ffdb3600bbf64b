#pragma once
// The program's icon for the desktop: a paintball bursting into a splat, drawn at every size an icon
// theme asks for and once as a scalable picture.
#include <string>

namespace content {

// Writes DIR/hicolor/NxN/apps/NAME.png for each size and DIR/hicolor/scalable/apps/NAME.svg.
bool WriteAppIcons(const std::string& dir, const std::string& name, std::string& error);

} // namespace content
