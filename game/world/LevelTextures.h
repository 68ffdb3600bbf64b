#pragma once
// A level's texture set: the listed object images, the landscape's images, trees, grass, sky and water.
#include <string>

namespace platform {
class IniFile;
}

bool LoadLevelTex(int n);
void UnLoadLevelTex(int n);
// Billboard size of a listed image from gfx\ratio.zqi, read by the caller (1 x 1 when it has no section).
void GetTexInfo(const platform::IniFile& ratio, const std::string& fileName, float& width, float& height);
// Reads lvl\level<n>\textures into levelTextureList (at most 150 lines).
void ReadTextureList(int n);
