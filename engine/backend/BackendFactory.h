#pragma once
#include <memory>

#include "TTVEngine.h"
#include "backend/Backend.h"

namespace tv {

std::unique_ptr<Backend> MakeBackend(TVVideoBackend kind);

} // namespace tv
