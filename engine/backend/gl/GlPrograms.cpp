/*
 * Maps the engine's blend factors to OpenGL's and builds a program from two GLSL sources, keeping
 * no state between calls. LinkProgram needs a current GL context, and its caller owns the program
 * returned.
 */
#include "engine/backend/gl/GlPrograms.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

GLenum GlBlendFactor(BlendFactor f) {
    switch (f) {
    case BlendFactor::Zero:
        return GL_ZERO;
    case BlendFactor::One:
        return GL_ONE;
    case BlendFactor::SrcColor:
        return GL_SRC_COLOR;
    case BlendFactor::InvSrcColor:
        return GL_ONE_MINUS_SRC_COLOR;
    case BlendFactor::SrcAlpha:
        return GL_SRC_ALPHA;
    case BlendFactor::InvSrcAlpha:
        return GL_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::DstAlpha:
        return GL_DST_ALPHA;
    case BlendFactor::InvDstAlpha:
        return GL_ONE_MINUS_DST_ALPHA;
    case BlendFactor::DstColor:
        return GL_DST_COLOR;
    case BlendFactor::InvDstColor:
        return GL_ONE_MINUS_DST_COLOR;
    }
    // Reached only by a value outside the cases above; One leaves that side of the blend unscaled.
    return GL_ONE;
}

GLuint LinkProgram(const char* vertex, const char* fragment, Log& log) {
    GLuint shaders[2] = {glCreateShader(GL_VERTEX_SHADER), glCreateShader(GL_FRAGMENT_SHADER)};
    const char* sources[2] = {vertex, fragment};
    bool ok = true;
    // A failed vertex shader does not stop the loop, so one run logs the errors of both stages.
    for (int i = 0; i < 2; ++i) {
        glShaderSource(shaders[i], 1, &sources[i], nullptr);
        glCompileShader(shaders[i]);
        GLint compiled = 0;
        glGetShaderiv(shaders[i], GL_COMPILE_STATUS, &compiled);
        if (!compiled) {
            char info[512] = {};
            // GL counts the terminator in the size given: 511 here, so at most 510 characters of
            // the message are kept.
            glGetShaderInfoLog(shaders[i], sizeof info - 1, nullptr, info);
            log.Say(EngineMessage::ShaderFailed, info);
            ok = false;
        }
    }
    GLuint program = 0;
    if (ok) {
        program = glCreateProgram();
        glAttachShader(program, shaders[0]);
        glAttachShader(program, shaders[1]);
        glLinkProgram(program);
        GLint linked = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (!linked) {
            log.Say(EngineMessage::ShaderLinkFailed);
            glDeleteProgram(program);
            program = 0;
        }
    }
    // Every path comes through here. Shaders still attached to a linked program are only marked,
    // and go when it is deleted.
    glDeleteShader(shaders[0]);
    glDeleteShader(shaders[1]);
    return program;
}

} // namespace engine
