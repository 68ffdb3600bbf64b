#pragma once
// The round shadow under every level object but grass, laid onto the landscape.
#include <cstdint>

namespace engine {
class Landscape;
}

void AddObjectShadows(engine::Landscape& landscape, uint32_t shade);
