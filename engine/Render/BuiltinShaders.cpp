// SPDX-License-Identifier: MIT
#include "engine/Render/BuiltinShaders.h"

namespace engine {
namespace {

// Keeps the engine's GLSL as string constants and hands out complete vertex and fragment pairs by
// name. Find writes the joint count into the mesh vertex template, which the material shaders and
// the shadow pass share, and builds the lit fragment shaders from a version line, the common
// lighting body and a short main. The unlit, depth and quad sources are complete as they stand.
// Attribute, varying and uniform names tie the stages to each other and to the renderer that sets
// them, so a rename has to be made on both sides.
constexpr const char* MeshVertexTemplate = R"(#version 330 core
in vec3 aPosition;
in vec3 aNormal;
in vec2 aUv;
in vec4 aColor;
in vec2 aUv2;
in vec4 aJoints;
in vec4 aWeights;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform int uSkinned;
uniform mat4 uJoints[MAX_JOINTS];
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec2 vUv2;
out vec4 vColor;
void main()
{
    vec4 position = vec4(aPosition, 1.0);
    vec3 normal = aNormal;
    float weight = aWeights.x + aWeights.y + aWeights.z + aWeights.w;
    if (uSkinned != 0 && weight > 0.0) {
        mat4 skin = aWeights.x * uJoints[int(aJoints.x)] + aWeights.y * uJoints[int(aJoints.y)]
                  + aWeights.z * uJoints[int(aJoints.z)] + aWeights.w * uJoints[int(aJoints.w)];
        position = skin * position;
        normal = mat3(skin) * normal;
    }
    vec4 world = uModel * position;
    vWorld = world.xyz;
    vNormal = uNormalMatrix * normal;
    vUv = aUv;
    vUv2 = aUv2;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

// Lighting: ambient, one directional light with a shadow map, and up to eight point lamps whose light
// falls to nothing at their range. Faces are lit from whichever side the camera sees.
constexpr const char* LitFragmentBody = R"(
uniform vec3 uAmbient;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform int uPointCount;
uniform vec3 uPointPosition[8];
uniform vec3 uPointColor[8];
uniform float uPointRange[8];
uniform sampler2D uShadowMap;
uniform int uShadows;
uniform mat4 uShadowMatrix;
uniform float uShadowTexel; // the side of one shadow-map texel, in world units
uniform float uShadowDepthPerUnit; // how far the map's depth moves for one world unit along the light
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec2 vUv2;
in vec4 vColor;
out vec4 fragColor;

// The map is looked up from a point pushed out along the surface normal, further the more the surface
// turns from the light, so a surface never shadows itself (dark blotches on cloth and round bodies)
// while the depth bias stays small enough that a shadow still starts at the foot that casts it.
float Lit(vec3 n)
{
    if (uShadows == 0) {
        return 1.0;
    }
    float facing = clamp(dot(n, uLightDirection), 0.0, 1.0);
    float slope = sqrt(1.0 - facing * facing);
    vec3 lookup = vWorld + n * uShadowTexel * (0.5 + 1.5 * slope);
    vec4 shadow = uShadowMatrix * vec4(lookup, 1.0);
    vec3 p = shadow.xyz / shadow.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) {
        return 1.0;
    }
    float bias = uShadowTexel * uShadowDepthPerUnit * (0.5 + slope / max(facing, 0.2));
    vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
    // 4x4 taps a texel apart, weighted by where the point falls between texels: edges come out as a
    // soft ramp instead of the map's texel staircase.
    vec2 grid = p.xy / texel - 0.5;
    vec2 base = floor(grid);
    vec2 f = grid - base;
    float lit = 0.0;
    float total = 0.0;
    for (int x = -1; x <= 2; ++x) {
        float wx = x == -1 ? 1.0 - f.x : (x == 2 ? f.x : 1.0);
        for (int y = -1; y <= 2; ++y) {
            float wy = y == -1 ? 1.0 - f.y : (y == 2 ? f.y : 1.0);
            float depth = texture(uShadowMap, (base + vec2(x, y) + 0.5) * texel).r;
            lit += (p.z - bias > depth ? 0.0 : 1.0) * wx * wy;
            total += wx * wy;
        }
    }
    return lit / total;
}

vec3 Light(vec3 normal)
{
    vec3 n = normalize(gl_FrontFacing ? normal : -normal);
    vec3 light = uAmbient + uLightColor * max(dot(n, uLightDirection), 0.0) * Lit(n);
    for (int i = 0; i < uPointCount; ++i) {
        vec3 toLamp = uPointPosition[i] - vWorld;
        float distance = length(toLamp);
        float falloff = clamp(1.0 - distance / max(uPointRange[i], 0.0001), 0.0, 1.0);
        light += uPointColor[i] * max(dot(n, toLamp / max(distance, 0.0001)), 0.0) * falloff * falloff;
    }
    return light;
}
)";

// Only the tail of a shader: vUv, vColor, vNormal, fragColor and Light are declared in
// LitFragmentBody, which has to stand in front. Light scales the colour alone, so a _Color alpha
// of 0.5 on an opaque texture with opaque vertices stays 0.5 in any light.
constexpr const char* StandardFragment = R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
void main()
{
    vec4 albedo = _Color * texture(_MainTex, vUv) * vColor;
    fragColor = vec4(albedo.rgb * Light(vNormal), albedo.a);
}
)";

constexpr const char* CharacterFragment = R"(
uniform vec4 _Color;
uniform sampler2D _Base_Color;
uniform sampler2D _Chest_Alpha;
uniform sampler2D _Legs_Alpha;
uniform int uMaskUv2;
void main()
{
    // A model that marks its body regions in a second texture space is masked there.
    vec2 maskUv = uMaskUv2 != 0 ? vUv2 : vUv;
    if (texture(_Chest_Alpha, maskUv).a < 0.5 || texture(_Legs_Alpha, maskUv).a < 0.5) {
        discard;
    }
    vec4 albedo = _Color * texture(_Base_Color, vUv) * vColor;
    fragColor = vec4(albedo.rgb * Light(vNormal), albedo.a);
}
)";

// Carries its own version line, since the lighting body is not joined to it. GLSL lets it leave
// the mesh vertex outputs it does not read undeclared.
constexpr const char* UnlitFragment = R"(#version 330 core
uniform vec4 _Color;
uniform sampler2D _MainTex;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main()
{
    fragColor = _Color * texture(_MainTex, vUv) * vColor;
}
)";

// An empty main is enough for a shadow map: rasterisation writes the depth by itself, and no
// colour output is wanted.
constexpr const char* DepthFragment = R"(#version 330 core
void main() {}
)";

// UI quads and particle billboards: positions already in their final space, colour per vertex.
constexpr const char* QuadVertex = R"(#version 330 core
in vec3 aPosition;
in vec2 aUv;
in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main()
{
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Alpha is straight, not premultiplied, which suits the GL_SRC_ALPHA blending the renderer sets.
// Discarding pixels of zero alpha keeps the empty corners of a quad from touching the colour or
// depth buffer.
constexpr const char* QuadFragment = R"(#version 330 core
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main()
{
    fragColor = vColor * texture(uTexture, vUv);
    if (fragColor.a <= 0.0) {
        discard;
    }
}
)";

} // namespace

// Names are matched exactly, case included. The strings are put together again on each call,
// before the name is looked at, so a caller that needs a shader often does better to keep the
// result.
std::optional<BuiltinShaders::Source> BuiltinShaders::Find(std::string_view name)
{
    std::string meshVertex = MeshVertexTemplate;
    const std::string joints = "MAX_JOINTS";
    // The array size must be a constant in GLSL 3.30, so it is written into the text:
    // uJoints[MAX_JOINTS] becomes uJoints[64]. Only the first occurrence is replaced, and the
    // template must contain the word, because replace throws std::out_of_range when find returns
    // npos.
    meshVertex.replace(meshVertex.find(joints), joints.size(), std::to_string(MaximumJoints));
    // The version line must precede all other code, so it goes in front of the body here. The body
    // sizes its lamp arrays with a literal 8, unlike the joints, so a change to MaximumPointLights
    // has to be made there too.
    const std::string lit = std::string("#version 330 core\n") + LitFragmentBody;
    if (name == "Standard") {
        return Source{meshVertex, lit + StandardFragment};
    }
    if (name == "Character") {
        return Source{meshVertex, lit + CharacterFragment};
    }
    if (name == "Unlit") {
        return Source{meshVertex, UnlitFragment};
    }
    // Sharing the vertex stage with the visible pass lets a skinned mesh cast the shadow of its
    // posed shape.
    if (name == "Hidden/ShadowDepth") {
        return Source{meshVertex, DepthFragment};
    }
    if (name == "Hidden/Quad") {
        return Source{QuadVertex, QuadFragment};
    }
    return std::nullopt;
}

} // namespace engine
