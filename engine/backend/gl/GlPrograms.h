#pragma once
// Shader programs and blend factors, shared by the 2-D and 3-D renderers.
#include <epoxy/gl.h>

#include "engine/backend/Backend.h"

namespace engine {

class Log;

GLenum GlBlendFactor(BlendFactor f);
// Compiles and links a program; 0 (with the compiler's words in the log) when either step fails.
GLuint LinkProgram(const char* vertex, const char* fragment, Log& log);

} // namespace engine
