/*
 * Declares the function that creates a back end and passes its ownership to the caller.
 */
#pragma once
#include <memory>

#include "engine/Engine.h"
#include "engine/backend/Backend.h"

namespace engine {

std::unique_ptr<Backend> MakeBackend(VideoBackend kind);

} // namespace engine
