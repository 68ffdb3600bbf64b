#include "backend/BackendFactory.h"

#include "backend/gl/GlBackend.h"
#include "backend/null/NullBackend.h"

namespace tv {

std::unique_ptr<Backend> MakeBackend(TVVideoBackend kind) {
    if (kind == TVVideoBackend::OpenGL) return std::make_unique<GlBackend>();
    return std::make_unique<NullBackend>();
}

} // namespace tv
