/*
 * Draws a DrawList with OpenGL ES. Draw uploads the frame's vertices and indices once, renders
 * each detour into a target of its own, and then draws the screen in list order, with a material's
 * pass in place of each detour's triangles. The constructor sets the buffers, attributes and
 * blending that later calls rely on, so a context must be current by then. The main program stays
 * in use except within DrawPass, which puts it back.
 */
#include "engine/render/Gpu.h"

#include "engine/render/Material.h"

#include <GLES3/gl3.h>
#include <cmath>
#include <stdexcept>

namespace com::Ostavel {
namespace {

constexpr Color barColor{0.075f, 0.05f, 0.095f, 1};
/// The cache keeps texture unit 0.
constexpr int targetUnit = 1;

// The version must be the very first thing in a shader, and fragment shaders have no default
// precision for floats, so this goes before each source.
constexpr const char* shaderHeader = "#version 300 es\nprecision highp float;\n";

// pixelSize is 2 / size, which maps pixel 0 to -1 and the far edge to 1. Only fill blends across a
// triangle; the flat tint and ramp come from its last vertex.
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

// Over `passArea`, from its bottom left to its top right corner in fractions of the screen.
constexpr const char* passVertexShader = R"(
    uniform vec4 passArea;
    out vec2 uv;
    void main() {
        uv = mix(passArea.xy, passArea.zw, vec2(gl_VertexID & 1, gl_VertexID >> 1));
        gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
    })";

// A material's shader finds these three names declared. The line directive makes its compile
// errors count from its own first line.
constexpr const char* passHeader = "uniform sampler2D target;\nin vec2 uv;\nout vec4 pixel;\n#line 1\n";

// Compile errors do not stop the loop: linking then fails too, and the one throw below reports
// both kinds of failure.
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
        // Only a failed compile writes to the log, so an empty log after a failed link means that
        // the linker has the message.
        if (!succeeded)
            glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        glAttachShader(program, shader);
        // An attached shader is only marked here; it lives on until the program lets go of it.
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

// The offset counts from the start of the array buffer bound at this moment, so that buffer must
// be bound first. Bytes are normalized, so 255 arrives in the shader as 1.
void DeclareAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(DrawList::Vertex),
                          reinterpret_cast<void*>(offset));
}

template <class Element>
void Fill(GLenum buffer, const std::vector<Element>& elements) {
    // This replaces the buffer's whole storage, so the size may differ from frame to frame.
    glBufferData(buffer, std::ssize(elements) * sizeof(Element), elements.data(), GL_STREAM_DRAW);
}

// A clear obeys the scissor but not the viewport, which is why Draw sets scissors around its
// clears.
void ClearTo(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// Whole pixels, from the bottom left.
struct PixelBox {
    int left;
    int bottom;
    int width;
    int height;

    /// In fractions of a picture of that size.
    Rect Within(int pictureWidth, int pictureHeight) const {
        const Vector2 size{static_cast<float>(pictureWidth), static_cast<float>(pictureHeight)};
        const Vector2 min{static_cast<float>(left), static_cast<float>(bottom)};
        const Vector2 extent{static_cast<float>(width), static_cast<float>(height)};
        return {Vector2{min.x / size.x, min.y / size.y},
                Vector2{(min.x + extent.x) / size.x, (min.y + extent.y) / size.y}};
    }
};

/// Where a detour's pass lays anything, with `reaches` 1, or reads its target, with 2: a pass that says how far it
/// reads lays nothing further than that around what its target holds, and so reads no further than twice that. The
/// rest of a target may keep what earlier frames left there. A pixel more each way is for the nearest texel.
PixelBox Reached(const DrawList::Detour& detour, const DrawList& list, int reaches) {
    const std::optional<float> reach = detour.material->Reach();
    if (!reach)
        return {0, 0, list.width, list.height};
    // Reach is a fraction of the picture's height: 0.01 of 1920 pixels is 19.2, so the margin is
    // 20.2 pixels for one reach and 40.4 for two.
    const float pixels = static_cast<float>(reaches) * (*reach * static_cast<float>(list.height) + 1);
    // Edges round outward and are held within the picture. The right and top start their range at
    // left and bottom, so an area wholly outside gives a size of zero, not a negative one, which
    // glScissor would reject.
    const int left = std::clamp(static_cast<int>(std::floor(detour.area.min.x - pixels)), 0, list.width);
    const int bottom = std::clamp(static_cast<int>(std::floor(detour.area.min.y - pixels)), 0, list.height);
    const int right = std::clamp(static_cast<int>(std::ceil(detour.area.max.x + pixels)), left, list.width);
    const int top = std::clamp(static_cast<int>(std::ceil(detour.area.max.y + pixels)), bottom, list.height);
    return {left, bottom, right - left, top - bottom};
}

void Scissor(const PixelBox& box) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.left, box.bottom, box.width, box.height);
}

}

// The sampler "cache" needs no setting, since uniforms start at 0 and that is the cache's texture
// unit.
Gpu::Gpu() : _program(Link(vertexShader, fragmentShader)), _pixelSize(glGetUniformLocation(_program, "pixelSize")) {
    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    // Both buffers stay bound, because Fill and glDrawElements work on whatever is bound.
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);

    constexpr std::size_t shading = offsetof(DrawList::Vertex, shading);
    // Four floats from position on take in texel as well, so the two must stay neighbours in
    // Vertex. The same holds for gain and bias below.
    DeclareAttribute(0, 4, GL_FLOAT, offsetof(DrawList::Vertex, position));
    DeclareAttribute(1, 4, GL_UNSIGNED_BYTE, shading + offsetof(DrawList::Shading, tint));
    DeclareAttribute(2, 4, GL_UNSIGNED_BYTE, shading + offsetof(DrawList::Shading, fill));
    DeclareAttribute(3, 2, GL_FLOAT, shading + offsetof(DrawList::Shading, gain));

    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // Colors are premultiplied, so the source is added whole. A pixel with color but no alpha
    // brightens what is behind it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Gpu::Draw(const DrawList& list, int left, int bottom) {
    _drawCalls = 0;
    _passPixels = 0;
    // The cache writes the vertices to upload into _vertices, so this comes before the first Fill.
    // The list's indices are used unchanged.
    _cache.Prepare(list, _vertices);
    Fill(GL_ARRAY_BUFFER, _vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, list.indices);
    glUseProgram(_program);
    glUniform2f(_pixelSize, 2.0f / list.width, 2.0f / list.height);

    // The targets come first, each its own, so that the screen is drawn at one go: a software renderer finishes
    // what it has for one framebuffer before it turns to another, and waits for all its threads each time.
    if (_targets.size() < list.detours.size())
        _targets.resize(list.detours.size());
    for (std::size_t i = 0; i < list.detours.size(); ++i) {
        const DrawList::Detour& detour = list.detours[i];
        UseTarget(_targets[i], list.width, list.height);
        // Both the clear and the triangles are confined to what the pass can read, which spares
        // the rest of the target.
        Scissor(Reached(detour, list, 2));
        ClearTo(Color::Clear());
        DrawTriangles(detour.begin, detour.end);
    }
    // Framebuffer 0 is the window. The scissor of the last target must go too, or it would cut the
    // clears below.
    if (!list.detours.empty()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
    }

    const bool hasBars = left > 0 || bottom > 0;
    // The whole window takes the bar color first; the scissor then keeps the background's clear
    // inside the picture.
    if (hasBars) {
        ClearTo(barColor);
        glEnable(GL_SCISSOR_TEST);
        glScissor(left, bottom, list.width, list.height);
    }
    ClearTo(list.background.WithAlpha(1));
    glDisable(GL_SCISSOR_TEST);
    glViewport(left, bottom, list.width, list.height);

    // Detours must be sorted and must not overlap. With 300 indices and a detour from 90 to 150,
    // this draws 0 to 90, the pass, then 150 to 300.
    std::size_t next = 0;
    for (std::size_t i = 0; i < list.detours.size(); ++i) {
        const DrawList::Detour& detour = list.detours[i];
        DrawTriangles(next, detour.begin);
        // One reach is enough here, as this is where the pass may lay something, not where it
        // reads.
        const PixelBox covered = Reached(detour, list, 1);
        DrawPass(*detour.material, _targets[i], covered.Within(list.width, list.height));
        _passPixels += static_cast<long>(covered.width) * covered.height;
        next = detour.end;
    }
    DrawTriangles(next, list.indices.size());
}

Picture Gpu::Read(int width, int height) const {
    Picture picture(width, height);
    // OpenGL counts rows from the bottom and the picture from the top, so row 0 is read from
    // height - 1. The pixels come from the bound framebuffer, which after Draw is the window,
    // starting at its corner.
    for (int y = 0; y < height; ++y)
        glReadPixels(0, height - 1 - y, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, &picture.bytes[4 * y * width]);
    // Whatever alpha the drawing left, the picture comes out opaque.
    for (std::size_t alpha = 3; alpha < picture.bytes.size(); alpha += 4)
        picture.bytes[alpha] = 255;
    return picture;
}

void Gpu::DrawTriangles(std::size_t begin, std::size_t end) {
    // Ranges are empty when a detour begins the list, ends it or follows another directly; they
    // cost no draw call.
    if (begin == end)
        return;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - begin), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(begin * sizeof(GLuint)));
    ++_drawCalls;
}

void Gpu::UseTarget(Target& target, int width, int height) {
    // A target is made at its first use and kept for later frames. The work happens on its own
    // texture unit, so that the cache's binding on unit 0 survives.
    if (target.framebuffer == 0) {
        glActiveTexture(GL_TEXTURE0 + targetUnit);
        glGenTextures(1, &target.texture);
        glBindTexture(GL_TEXTURE_2D, target.texture);
        // The default filter expects mipmaps, and without them the texture would count as
        // incomplete and read as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
        glGenFramebuffers(1, &target.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
        glActiveTexture(GL_TEXTURE0);
    }
    // Storage is allocated again only when the picture's size changes.
    if (width != target.width || height != target.height) {
        glActiveTexture(GL_TEXTURE0 + targetUnit);
        glBindTexture(GL_TEXTURE_2D, target.texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glActiveTexture(GL_TEXTURE0);
        target.width = width;
        target.height = height;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, width, height);
}

void Gpu::DrawPass(const Material& material, const Target& target, const Rect& area) {
    // Programs are kept by their source, so materials with the same shader share one. A new key
    // starts at 0, which is no valid program and leads to compiling it.
    GLuint& program = _passPrograms[material.Shader()];
    if (program == 0)
        program = Link(passVertexShader, (passHeader + material.Shader()).c_str());

    glActiveTexture(GL_TEXTURE0 + targetUnit);
    glBindTexture(GL_TEXTURE_2D, target.texture);
    glActiveTexture(GL_TEXTURE0);
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "target"), targetUnit);
    glUniform4f(glGetUniformLocation(program, "passArea"), area.min.x, area.min.y, area.max.x, area.max.y);
    // Values are set on every pass, since another material may have used the program in between. A
    // name that the shader lacks gives location -1, which OpenGL ignores.
    for (const auto& [name, value] : material.Floats())
        glUniform1f(glGetUniformLocation(program, name.c_str()), value);
    for (const auto& [name, color] : material.Colors())
        glUniform4f(glGetUniformLocation(program, name.c_str()), color.r, color.g, color.b, color.a);
    // The vertex shader makes the corners from gl_VertexID alone: 0 to 3 give bottom left, bottom
    // right, top left and top right. Blending is still on, so the pass must write premultiplied
    // colors.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++_drawCalls;
    // DrawTriangles does not choose a program itself, so the triangles after the pass need the
    // main one back.
    glUseProgram(_program);
}

}
