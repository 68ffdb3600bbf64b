#pragma once
#include <memory>

#include "Engine.h"
#include "backend/Backend.h"

namespace engine {

std::unique_ptr<Backend> MakeBackend(VideoBackend kind);

} // namespace engine
