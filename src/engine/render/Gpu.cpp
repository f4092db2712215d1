#include "engine/render/Gpu.h"

#include "engine/render/Material.h"

#include <GLES3/gl3.h>
#include <stdexcept>

namespace com::Ostavel {
namespace {

constexpr Color barColor{0.075f, 0.05f, 0.095f, 1};
/// The cache keeps texture unit 0.
constexpr int targetUnit = 1;

constexpr const char* shaderHeader = "#version 300 es\nprecision highp float;\n";

constexpr const char* vertexShader = R"(
    layout(location = 0) in vec4 place;
    layout(location = 1) in vec4 vertexTint;
    layout(location = 2) in vec4 vertexFill;
    layout(location = 3) in vec2 vertexRamp;
    uniform vec2 pixelSize;
    out vec2 uv;
    flat out vec4 tint;
    out vec4 fill;
    flat out vec2 ramp;
    void main() {
        gl_Position = vec4(place.xy * pixelSize - 1.0, 0.0, 1.0);
        uv = place.zw;
        tint = vertexTint;
        fill = vertexFill;
        ramp = vertexRamp;
    })";

// A software renderer runs every branch for every pixel, and a second sample or a mipmap lookup costs it a third
// more. Hence one formula and one plain sample.
constexpr const char* fragmentShader = R"(
    uniform sampler2D cache;
    in vec2 uv;
    flat in vec4 tint;
    in vec4 fill;
    flat in vec2 ramp;
    out vec4 pixel;
    void main() {
        vec4 texel = texture(cache, uv);
        pixel = texel * tint + fill * clamp(texel.a * ramp.x + ramp.y, 0.0, 1.0);
    })";

constexpr const char* passVertexShader = R"(
    out vec2 uv;
    void main() {
        uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
        gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
    })";

constexpr const char* passHeader = "uniform sampler2D target;\nin vec2 uv;\nout vec4 pixel;\n#line 1\n";

GLuint Link(const char* vertexSource, const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    std::array<char, 1024> log{};
    GLint succeeded = 0;
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, vertexSource}, {GL_FRAGMENT_SHADER, fragmentSource}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 2, std::array{shaderHeader, source}.data(), nullptr);
        glCompileShader(shader);
        glGetShaderiv(shader, GL_COMPILE_STATUS, &succeeded);
        if (!succeeded)
            glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    glGetProgramiv(program, GL_LINK_STATUS, &succeeded);
    if (succeeded)
        return program;
    if (log[0] == '\0')
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("A shader does not compile: ") + log.data());
}

void DeclareAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(DrawList::Vertex),
                          reinterpret_cast<void*>(offset));
}

template <class Element>
void Fill(GLenum buffer, const std::vector<Element>& elements) {
    glBufferData(buffer, std::ssize(elements) * sizeof(Element), elements.data(), GL_STREAM_DRAW);
}

void ClearTo(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

}

Gpu::Gpu() : _program(Link(vertexShader, fragmentShader)), _pixelSize(glGetUniformLocation(_program, "pixelSize")) {
    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);

    constexpr std::size_t shading = offsetof(DrawList::Vertex, shading);
    DeclareAttribute(0, 4, GL_FLOAT, offsetof(DrawList::Vertex, position));
    DeclareAttribute(1, 4, GL_UNSIGNED_BYTE, shading + offsetof(DrawList::Shading, tint));
    DeclareAttribute(2, 4, GL_UNSIGNED_BYTE, shading + offsetof(DrawList::Shading, fill));
    DeclareAttribute(3, 2, GL_FLOAT, shading + offsetof(DrawList::Shading, gain));

    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Gpu::Draw(const DrawList& list, int left, int bottom) {
    _drawCalls = 0;
    _cache.Prepare(list, _vertices);
    Fill(GL_ARRAY_BUFFER, _vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, list.indices);
    glUseProgram(_program);
    glUniform2f(_pixelSize, 2.0f / list.width, 2.0f / list.height);

    const bool hasBars = left > 0 || bottom > 0;
    if (hasBars) {
        ClearTo(barColor);
        glEnable(GL_SCISSOR_TEST);
        glScissor(left, bottom, list.width, list.height);
    }
    ClearTo(list.background.WithAlpha(1));
    glDisable(GL_SCISSOR_TEST);
    glViewport(left, bottom, list.width, list.height);

    std::size_t next = 0;
    for (const DrawList::Detour& detour : list.detours) {
        DrawTriangles(next, detour.begin);
        UseTarget(list.width, list.height);
        DrawTriangles(detour.begin, detour.end);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(left, bottom, list.width, list.height);
        DrawPass(*detour.material);
        next = detour.end;
    }
    DrawTriangles(next, list.indices.size());
}

Picture Gpu::Read(int width, int height) const {
    Picture picture(width, height);
    for (int y = 0; y < height; ++y)
        glReadPixels(0, height - 1 - y, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, &picture.bytes[4 * y * width]);
    for (std::size_t alpha = 3; alpha < picture.bytes.size(); alpha += 4)
        picture.bytes[alpha] = 255;
    return picture;
}

void Gpu::DrawTriangles(std::size_t begin, std::size_t end) {
    if (begin == end)
        return;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - begin), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(begin * sizeof(GLuint)));
    ++_drawCalls;
}

void Gpu::UseTarget(int width, int height) {
    glActiveTexture(GL_TEXTURE0 + targetUnit);
    if (_target == 0) {
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
        glGenFramebuffers(1, &_target);
        glBindFramebuffer(GL_FRAMEBUFFER, _target);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }
    if (width != _targetWidth || height != _targetHeight)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    _targetWidth = width;
    _targetHeight = height;
    glActiveTexture(GL_TEXTURE0);

    glBindFramebuffer(GL_FRAMEBUFFER, _target);
    glViewport(0, 0, width, height);
    ClearTo(Color::Clear());
}

void Gpu::DrawPass(const Material& material) {
    GLuint& program = _passPrograms[material.Shader()];
    if (program == 0)
        program = Link(passVertexShader, (passHeader + material.Shader()).c_str());

    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "target"), targetUnit);
    for (const auto& [name, value] : material.Floats())
        glUniform1f(glGetUniformLocation(program, name.c_str()), value);
    for (const auto& [name, color] : material.Colors())
        glUniform4f(glGetUniformLocation(program, name.c_str()), color.r, color.g, color.b, color.a);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++_drawCalls;
    glUseProgram(_program);
}

}
