#pragma once

#include "engine/content/Type.h"

#include <optional>

namespace com::Ostavel {

/// A full-screen pass: a GLSL ES 3 fragment shader and the values of its uniforms. The shader finds `sampler2D target`
/// (the render target), `vec2 uv` (0 to 1 across the screen) and `vec4 pixel` (its premultiplied output) declared.
class Material : public Asset {
public:
    static void Describe(Type<Material>& type) {
        type.Field("shader", &Material::_shader)
            .Field("floats", &Material::_floats)
            .Field("colors", &Material::_colors)
            .Field("reach", &Material::_reach);
    }

    const std::string& Shader() const { return _shader; }

    /// How far from a pixel the shader reads the target, as a share of the screen's height, for a pass that lays
    /// nothing where the target is clear that far around. Such a pass is drawn only around what the target holds;
    /// without a reach it covers the whole screen.
    const std::optional<float>& Reach() const { return _reach; }
    void SetReach(float reach) { _reach = reach; }

    // Uniforms. A name that the shader does not have is ignored.
    void SetFloat(const std::string& name, float value) { _floats[name] = value; }
    void SetColor(const std::string& name, Color value) { _colors[name] = value; }
    const std::map<std::string, float>& Floats() const { return _floats; }
    const std::map<std::string, Color>& Colors() const { return _colors; }

private:
    std::string _shader;
    std::map<std::string, float> _floats;
    std::map<std::string, Color> _colors;
    std::optional<float> _reach;
};

}
