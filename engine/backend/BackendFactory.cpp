/*
 * Maps the requested kind to a back end: OpenGL gets the GL one, any other value the null one.
 */
#include "engine/backend/BackendFactory.h"

#include "engine/backend/gl/GlBackend.h"
#include "engine/backend/null/NullBackend.h"

namespace engine {

std::unique_ptr<Backend> MakeBackend(VideoBackend kind) {
    if (kind == VideoBackend::OpenGL) return std::make_unique<GlBackend>();
    return std::make_unique<NullBackend>();
}

} // namespace engine
