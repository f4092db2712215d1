/*
 * Draws small scenes and hand-painted shapes into an offscreen picture of 270 by 480 pixels and
 * compares single pixels with the colours expected there. Most tests build a node tree from YAML
 * text, or pass a callback that fills a Painter, then call Shoot, which stores the result in the
 * fixture, and then look at points through At. World units put the origin at the picture's centre
 * with y upwards, and nearly all the expected values follow from that scale. Other tests ask the
 * GPU for draw calls, pass pixels and texture memory, or check drawing order, letterboxing and the
 * wrapping of messages without reading a pixel.
 */
#include "engine/content/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/PaintScene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "engine/window/Letterbox.h"
#include "engine/window/Offscreen.h"
#include "engine/window/Window.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

namespace com::Ostavel {

// GoogleTest finds this by argument-dependent lookup when it prints a failed match, so it has to
// stay in the namespace of Color and outside the unnamed one below.
void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("({:.2f} {:.2f} {:.2f} {:.2f})", color.r, color.g, color.b, color.a);
}

namespace {

constexpr Color red{1, 0, 0};
constexpr Color green{0, 1, 0};
constexpr Color blue{0, 0, 1};
constexpr Color white;
constexpr Color black = Color::Black();

// Compares red, green and blue only, so a wrong alpha goes unnoticed. The tolerance of 0.03 is
// between 7 and 8 steps of a byte, which leaves room for rounding in blends.
MATCHER_P(LooksLike, color, "") {
    const Color off = arg - color;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.03f;
}

/// Pictures have 100 pixels to a world unit.
class Drawing : public EngineTest {
protected:
    static constexpr int Width = 270;
    static constexpr int Height = 480;

    // Runs before each test, so the flag is there by the time a scene names it as test/flag.
    Drawing() {
        // One world unit across: red on the left; on the right, green above nothing.
        Picture flag(100, 100);
        // Row 0 is the top of the picture, so y < 50 is the upper half. The clear quarter at the
        // lower right lets tests see what lies behind a sprite.
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x)
                flag.Set(x, y, x < 50 ? red : y < 50 ? green : Color::Clear());
        }
        // The pivot is the middle and 100 pixels make a unit, so a flag placed at a point reaches
        // 0.5 to each side of it.
        Resources::Add("test/flag", std::make_unique<Sprite>(flag, Vector2{0.5f, 0.5f}, 100));
    }

    void Shoot() { picture = screen.TakePicture(); }

    /// Paints by hand, in the same units.
    void Shoot(const std::function<void(Painter&)>& paint) {
        // The callback only records into the painter's list. The list is drawn after the callback
        // returns, so whatever it refers to has to live until then.
        Painter painter;
        painter.Begin(Camera::MainView(), Width, Height, black);
        paint(painter);
        screen.GetGpu().Draw(painter.List());
        picture = screen.GetGpu().Read(Width, Height);
    }

    // Reads the last picture taken, so Shoot has to come first. At(-0.9, 1.4) lands near column
    // 135 - 90 = 45 and row 240 - 140 = 100, since rows count downwards while world y goes up.
    Color At(float x, float y) const {
        return picture.At(Saturate<int>(Width / 2 + 100 * x), Saturate<int>(Height / 2 - 100 * y));
    }

    static const Sprite& Flag() { return Resources::Get<Sprite>("test/flag"); }

    Offscreen screen{Width, Height};
    Picture picture{0, 0};
};

// Each node differs from the others in one sorting key. Floor comes first despite its order of 9
// and Ui last despite -9, because the layer outranks the order; Near follows the nodes at z 0
// because a smaller z is closer. First, Child and Second tie on all of these and fall back to tree
// order. Off is inactive and is not listed.
TEST_F(Drawing, OrdersByLayerThenOrderThenDepthThenTree) {
    Node& root = Build(R"(
children:
  Ui: {SpriteRenderer: {layer: UI, order: -9}}
  High: {z: 5, SpriteRenderer: {order: 1}}
  Near: {z: -1, SpriteRenderer: {}}
  First: {SpriteRenderer: {}, children: {Child: {SpriteRenderer: {}}}}
  Second: {SpriteRenderer: {}}
  Off: {active: false, SpriteRenderer: {}}
  Floor: {SpriteRenderer: {layer: Layout, order: 9}})");
    const auto order = [] {
        std::string names;
        for (const Renderer* renderer : Renderer::InDrawingOrder())
            names += renderer->GetNode().Name() + " ";
        return names;
    };
    EXPECT_EQ(order(), "Floor First Child Second Near High Ui ");

    // Each change moves one key: Floor goes to a layer above UI, and First takes its child along
    // behind Second. The frame has to run before the next check, because a destroyed node stays
    // until the frame's end.
    root.Find("Floor")->Get<Renderer>()->SetSortingLayer(SortingLayer::Named("Tutorial"));
    root.Find("First")->SetAsLastSibling();
    root.Find("High")->Destroy();
    RunFrames();
    EXPECT_EQ(order(), "Second First Child Near Ui Floor ");
    EXPECT_THROW(SortingLayer::Named("Attic"), DataError);
}

// Six flags cover the ways a sprite can be altered, on a blue background so that clear pixels and
// blends can be told from black.
TEST_F(Drawing, SpritesAreUprightAndCanBeFlippedTintedAndFlashed) {
    Build(R"(
Camera: {background: "#0000ff"}
children:
  Plain: {at: [-0.6, 1.2], SpriteRenderer: {sprite: test/flag}}
  Flipped: {at: [0.6, 1.2], SpriteRenderer: {sprite: test/flag, flipX: true}}
  Faded: {at: [-0.6, 0], SpriteRenderer: {sprite: test/flag, alpha: 0.5}}
  Flashed: {at: [0.6, 0], SpriteRenderer: {sprite: test/flag, flash: 1}}
  Light: {at: [-0.6, -1.2], SpriteRenderer: {sprite: test/flag, additive: true}}
  Flat: {at: [0.6, -1.2], scale: [0, 1], SpriteRenderer: {sprite: test/flag}})");
    Shoot();
    // Read against each flag's centre: (-0.9, 1.4) is 0.3 left of and 0.2 above Plain's, in the
    // red half, and (-0.3, 1) is in its clear quarter. Faded mixes half red with half blue, and
    // Light adds red to blue, giving (1, 0, 1). A flash whitens only what the picture covers, so
    // (0.9, -0.2) stays blue, and Flat, with no width, leaves no mark.
    const std::tuple<float, float, Color> expected[] = {
        {-0.9f, 1.4f, red},  {-0.3f, 1.4f, green},        {-0.3f, 1, blue}, {0.9f, 1.4f, red},
        {0.3f, 1.4f, green}, {-0.9f, 0, {0.5f, 0, 0.5f}}, {0.3f, 0, white}, {0.9f, -0.2f, blue},
        {0.6f, -1.2f, blue}, {-0.9f, -1.2f, {1, 0, 1}}};
    for (const auto& [x, y, color] : expected)
        EXPECT_THAT(At(x, y), LooksLike(color)) << x << ", " << y;
    // Tint, flash and additive blending must all fit in one batch; a state change between the
    // sprites would raise this count.
    EXPECT_EQ(screen.GetGpu().DrawCalls(), 1);
}

TEST_F(Drawing, TheCameraMapsTheScreenAndCullsWhatIsOutOfView) {
    Node& root = Build(R"(
children:
  Eye: {at: [0, -10], Camera: {}}
  Flag: {SpriteRenderer: {sprite: test/flag}})");
    Camera& camera = *Camera::Main();
    // The view is 2.7 units wide, so its right edge lies 1.35 from the camera. Screen y grows
    // upwards at 400 to a unit, so a point one unit below the centre at 960 has y 560.
    EXPECT_NEAR(camera.ScreenToWorld(ScreenSize).x, 1.35f, 1e-4f);
    EXPECT_NEAR(camera.WorldToScreen({0, -11}).y, 560, 0.01f);

    Painter painter;
    PaintScene(painter, Width, Height);
    EXPECT_TRUE(painter.List().vertices.empty());
    // From -2.8 the view reaches up to -2.8 + 2.4 = -0.4, while the flag reaches down to -0.5.
    // That overlap of 0.1 is enough to draw the whole quad of four vertices.
    camera.GetNode().SetPosition({0, -2.8f});
    PaintScene(painter, Width, Height);
    EXPECT_EQ(painter.List().vertices.size(), 4u);
    EXPECT_TRUE(root.GetInChildren<Renderer>()->IsVisibleFrom(camera));
}

// A mask applies to orders above its backOrder and up to its frontOrder. Mask spans x from -0.5 to
// 0.5 and Overlapping lies wholly within it, so x = 0 is under both, 0.4 under one and 0.6 under
// none.
TEST_F(Drawing, MasksShowTheInsideOrOutsideWithinTheirRange) {
    Node& root = Build(R"(
children:
  Mask: {size: [1, 4], SpriteMask: {backOrder: 0, frontOrder: 1}}
  Overlapping: {size: [0.5, 4], SpriteMask: {backOrder: 0, frontOrder: 1}}
  In: {at: [0, 1], size: [2, 0.5], SpriteRenderer: {mask: Inside, order: 1, alpha: 0.5}}
  Out: {at: [0, 0], size: [2, 0.5], SpriteRenderer: {mask: Outside, order: 1}}
  Below: {at: [0, -1], size: [2, 0.5], SpriteRenderer: {mask: Inside, order: 0}})");
    Shoot();
    // Half-transparent white on black gives gray. If a sprite were drawn once for each mask that
    // covers it, this point would come out at 0.75.
    EXPECT_THAT(At(0, 1), LooksLike(Color::Gray()));
    EXPECT_THAT(At(0.4f, 1), LooksLike(Color::Gray()));
    EXPECT_THAT(At(0.6f, 1), LooksLike(black));
    EXPECT_THAT(At(0.4f, 0), LooksLike(black));
    EXPECT_THAT(At(0.6f, 0), LooksLike(white));
    // Below has order 0, which equals backOrder and so falls outside the range: no mask applies,
    // and a sprite that shows only inside one is hidden. Lowering Mask's backOrder to -1 takes
    // order 0 in.
    EXPECT_THAT(At(0, -1), LooksLike(black));

    root.Find("Mask")->Get<SpriteMask>()->SetBackOrder(-1);
    Shoot();
    EXPECT_THAT(At(0, -1), LooksLike(white));
}

// Two nested clips leave their intersection, from (-0.3, -0.3) to (1, 1). They are pushed before
// the transform is set and stay upright while the picture turns.
TEST_F(Drawing, ClipsCutTurnedPicturesWithoutMovingThem) {
    Shoot([](Painter& painter) {
        painter.PushClip({{-1, -0.3f}, {1, 1}});
        painter.PushClip({{-0.3f, -1}, {1, 1}});
        // The columns say where the x and y axes go: a quarter turn anticlockwise at double size.
        // World (-0.25, 0.05) comes from (0.025, 0.125) in the flag, its green quarter, and
        // (-0.25, -0.05) from the red half.
        painter.SetTransform({{0, 2}, {-2, 0}, {}});
        painter.DrawSprite(Flag(), Rect::Around({}, {1, 1}), {});
    });
    EXPECT_THAT(At(-0.25f, 0.05f), LooksLike(green));
    EXPECT_THAT(At(-0.25f, -0.05f), LooksLike(red));
    EXPECT_THAT(At(-0.35f, 0.05f), LooksLike(black));
    EXPECT_THAT(At(0, -0.35f), LooksLike(black));
}

TEST_F(Drawing, TilesSlideAndMeetWithoutSeams) {
    Shoot([](Painter& painter) {
        // The slide of 0.25 is added to the position read within a tile. At x = -0.6, which is 0.4
        // into the first tile, the flag is read at 0.65 and is green; without the slide it would
        // be red.
        painter.DrawTiled(Flag(), {{-1, 1}, {1, 2}}, {}, {1, 1}, {0.25f, 0});
        Picture plain(8, 8);
        std::ranges::fill(plain.bytes, 255);
        // Static, because Shoot draws the list only after this lambda has returned.
        static const Sprite tile(plain);
        // Half-transparent white shows both faults at once: tiles that overlap would be brighter
        // than gray, and a gap would be darker. The odd tile size puts the edges at uneven places
        // between pixels.
        painter.DrawTiled(tile, {{-1, -1}, {1, 0}}, {{1, 1, 1, 0.5f}}, {0.137f, 0.211f}, {0.3f, -0.6f});
    });
    EXPECT_THAT(At(-0.9f, 1.8f), LooksLike(red));
    EXPECT_THAT(At(-0.6f, 1.8f), LooksLike(green));
    EXPECT_THAT(At(0.9f, 1.8f), LooksLike(red));
    EXPECT_THAT(At(1.1f, 1.8f), LooksLike(black));
    // Walks the diagonal of the tiled area in small steps, so that it crosses many vertical and
    // horizontal tile edges. ASSERT stops at the first bad point instead of reporting each one
    // after it.
    for (float t = 0.01f; t < 0.99f; t += 0.005f)
        ASSERT_THAT(At(2 * t - 1, -t), LooksLike(Color::Gray())) << t;
}

TEST_F(Drawing, PolygonsAndShineStayWithinThePicture) {
    Shoot([](Painter& painter) {
        // The points are fractions of the rectangle, with y upwards, and make its upper left
        // triangle. (-0.3, 1.9) is at (0.7, 0.9), inside it; (-0.6, 1.1) is at (0.4, 0.1), below
        // the diagonal.
        painter.DrawPolygon(Flag(), {{-1, 1}, {0, 2}}, {}, std::array<Vector2, 3>{{{0, 0}, {1, 1}, {0, 1}}});
        // At 90 degrees the band runs across, centred on y = -0.5 and reaching 0.25 to each side.
        // It fades evenly: at -0.625, half way out, half of the white is added to red. The point
        // at (0.8, -0.55) is inside the band but in the flag's clear quarter, so it stays black.
        painter.BeginShine({{0, -1}, {1, 0}}, {.position = 0.5f, .width = 0.5f, .angle = 90, .brightness = 1});
        painter.DrawSprite(Flag(), {{0, -1}, {1, 0}}, {});
    });
    EXPECT_THAT(At(-0.3f, 1.9f), LooksLike(green));
    EXPECT_THAT(At(-0.6f, 1.1f), LooksLike(black));
    EXPECT_THAT(At(0.2f, -0.5f), LooksLike(white));
    EXPECT_THAT(At(0.2f, -0.625f), LooksLike(Color{1, 0.5f, 0.5f}));
    EXPECT_THAT(At(0.2f, -0.9f), LooksLike(red));
    EXPECT_THAT(At(0.8f, -0.55f), LooksLike(black));
}

// The texture is drawn while still blank, then written, then grown, so each later draw shows
// whether the change reached a texture already in use.
TEST_F(Drawing, GlyphsFollowTheirTextureAsItIsWrittenAndGrown) {
    Texture glyphs(Texture::Format::Distance, 4, 4);
    // Falls from inside to outside, top to bottom, as a distance field does across an edge.
    const std::array<std::uint8_t, 4> slope{255, 170, 85, 0};
    const auto draw = [&](const Rect& texels) {
        Shoot([&](Painter& painter) {
            // The same slope is cut twice: blue wherever it exceeds 0.25, then red on top wherever
            // it exceeds 0.5. The three sample points read about 0.57, 0.37 and 0.17, which gives
            // red, the blue outline and nothing.
            painter.DrawGlyph(glyphs, {{0, 0}, {1, 1}}, texels, {blue, 0.25f, 0.33f});
            painter.DrawGlyph(glyphs, {{0, 0}, {1, 1}}, texels, {red, 0.5f, 0.33f});
        });
        return std::array{At(0.5f, 0.55f), At(0.5f, 0.4f), At(0.5f, 0.25f)};
    };
    EXPECT_THAT(draw({{0, 0}, {1, 4}}), testing::Each(LooksLike(black)));

    const auto outlined = testing::ElementsAre(LooksLike(red), LooksLike(blue), LooksLike(black));
    glyphs.Write(0, 0, 1, 4, slope);
    EXPECT_THAT(draw({{0, 0}, {1, 4}}), outlined);
    // What was written before has to survive the growth at the same texel coordinates. The second
    // slope goes to a place that the 4 by 4 texture did not have.
    glyphs.Grow(8, 8);
    glyphs.Write(6, 4, 1, 4, slope);
    EXPECT_THAT(draw({{0, 0}, {1, 4}}), outlined);
    EXPECT_THAT(draw({{6, 4}, {7, 8}}), outlined);
}

TEST_F(Drawing, TheTextureCacheForgetsOldPicturesAndGrowsOnlyForOneFramesNeeds) {
    std::vector<std::unique_ptr<Sprite>> sprites;
    // Neighbouring sprites differ by 0.125 in red, well above the matcher's tolerance, so a sprite
    // drawn with another's texels is noticed.
    const auto colorOf = [](int i) { return Color{i / 8.0f, 1, 0}; };
    for (int i = 0; i < 8; ++i) {
        Picture large(900, 900);
        large.Set(0, 0, colorOf(i));
        // Repeats the first pixel through the whole picture, by copying each byte from the one
        // four places before it.
        for (std::size_t byte = 4; byte < large.bytes.size(); ++byte)
            large.bytes[byte] = large.bytes[byte - 4];
        sprites.push_back(std::make_unique<Sprite>(large));
    }
    // Draws the sprites from first to last, both included, in a single frame, one above another,
    // then checks the colour of each.
    const auto show = [&](int first, int last) {
        Shoot([&](Painter& painter) {
            for (int i = first; i <= last; ++i)
                painter.DrawSprite(*sprites[i], Rect::Around({0, i * 0.2f}, {0.2f, 0.2f}), {});
        });
        for (int i = first; i <= last; ++i)
            EXPECT_THAT(At(0, i * 0.2f), LooksLike(colorOf(i)));
    };

    const std::size_t bytes = screen.GetGpu().TextureBytes();
    // The pairs run from 0 and 1 to 6 and 7 and then start over, so all eight pictures pass
    // through while a frame needs only two. Memory has to stay level, which means that old
    // pictures make room and can be brought back.
    for (int i = 0; i < 16; ++i)
        show(i % 7, i % 7 + 1);
    EXPECT_EQ(screen.GetGpu().TextureBytes(), bytes);
    // All eight are needed in one frame here, so none can make room for another and the cache has
    // to grow.
    show(0, 7);
    EXPECT_GT(screen.GetGpu().TextureBytes(), bytes);
}

// Draws a silhouette of the flag into a target, then lets a material turn the target into a green
// copy higher up.
TEST_F(Drawing, APassReadsSilhouettesFromTheRenderTarget) {
    Content::MountText("pass.assets.yaml", R"(
Echo:
  Material:
    floats: {shift: 0.25}
    shader: |
      uniform float shift;
      uniform vec4 line;
      void main() { pixel = line * texture(target, uv - vec2(0.0, shift)).b; })");
    Material& echo = Resources::Get<Material>("Echo");
    echo.SetColor("line", green);
    // The shader reads a quarter of the height lower, so the copy appears 0.25 * 4.8 = 1.2 units
    // higher: the flag's left half, from -0.5 to 0.5, lands at 0.7 to 1.7. The silhouette itself
    // is not shown, so (-0.2, -0.2) is black. (0.2, 1) reads the clear quarter and keeps the red
    // beneath, and the white drawn after the pass covers it.
    Shoot([&](Painter& painter) {
        painter.DrawRect({{-1, 0}, {1, 2}}, {red});
        painter.BeginTarget();
        painter.BeginSilhouette(blue, 0.5f);
        painter.DrawSprite(Flag(), Rect::Around({}, {1, 1}), {});
        painter.EndSilhouette();
        painter.EndTarget(echo);
        painter.DrawRect({{-1, 1.5f}, {1, 2}}, {white});
    });
    EXPECT_THAT(At(-0.2f, -0.2f), LooksLike(black));
    EXPECT_THAT(At(-0.2f, 1), LooksLike(green));
    EXPECT_THAT(At(0.2f, 1), LooksLike(red));
    EXPECT_THAT(At(-0.2f, 1.6f), LooksLike(white));
}

// A software renderer pays for every pixel of a pass, so one that says how far it reads is laid only that far around
// what the target holds, with the same picture.
TEST_F(Drawing, APassWithAReachCoversOnlyWhatLiesWithinItOfTheTarget) {
    // The same pass twice: laid over the whole picture, and laid only as far as it says it reads.
    constexpr std::string_view pass = R"(
  Material:
    shader: |
      uniform vec4 line;
      void main() {
        float near = 0.0;
        for (int i = -1; i <= 1; ++i)
          near = max(near, texture(target, uv + vec2(0.0, 0.05 * float(i))).b);
        pixel = line * near;
      })";
    // The pass is an argument rather than part of the format string, so its own braces are left
    // alone. The reach line is indented to fall under Halo's Material.
    Content::MountText("pass.assets.yaml", fmt::format("Everywhere:{0}\nHalo:{0}\n    reach: 0.05\n", pass));
    Material& halo = Resources::Get<Material>("Halo");
    Material& everywhere = Resources::Get<Material>("Everywhere");
    halo.SetColor("line", green);
    everywhere.SetColor("line", green);
    // Uses halo unless another material is given.
    const auto shoot = [&](Vector2 at, const Material* material = nullptr) {
        Shoot([&](Painter& painter) {
            painter.BeginTarget();
            painter.BeginSilhouette(blue, 0.5f);
            painter.DrawRect(Rect::Around(at, {0.2f, 0.2f}), {});
            painter.EndSilhouette();
            painter.EndTarget(material ? *material : halo);
        });
    };
    // A frame with the shape far off first, so that the target holds it when the next one moves it.
    shoot({-0.8f, -1.8f});
    shoot({0.5f, 1});
    // The reach is a twentieth of the picture's height: 24 pixels, 0.24 units here.
    for (const auto& [x, y, color] : std::initializer_list<std::tuple<float, float, Color>>{{0.5f, 1, green},
                                                                                            {0.5f, 1.3f, green},
                                                                                            {0.5f, 0.7f, green},
                                                                                            {0.5f, 1.4f, black},
                                                                                            {0.5f, 0.6f, black},
                                                                                            {-0.8f, -1.8f, black},
                                                                                            {-0.5f, 1, black}})
        EXPECT_THAT(At(x, y), LooksLike(color)) << x << ", " << y;
    // The square of 20 pixels and its reach all round, with a pixel or two for the nearest texel and whole pixels.
    EXPECT_LE(screen.GetGpu().PassPixels(), 72 * 72);
    EXPECT_EQ(screen.GetGpu().DrawCalls(), 2);

    // Copied, because the next shot overwrites the picture.
    const Picture bounded = picture;
    shoot({0.5f, 1}, &everywhere);
    // Without a reach the pass pays for 270 * 480 = 129600 pixels, against at most 5184 above, and
    // the two pictures still have to agree byte for byte.
    EXPECT_EQ(screen.GetGpu().PassPixels(), long{Width} * Height);
    EXPECT_EQ(picture.bytes, bounded.bytes);
}

// The line is half transparent, so a corner painted twice would be brighter than gray and a gap
// would be black. The second point lies on the outside of the bend and the third on its inside,
// where the two legs meet.
TEST_F(Drawing, LinesTurnCornersWithoutGapsOrOverlaps) {
    Build("LineRenderer: {points: [[-1, 0], [0, 0], [0, 1]], width: 0.2, color: [1, 1, 1, 0.5]}");
    Shoot();
    for (const Vector2 point : {Vector2{-0.9f, 0.08f}, {0.08f, -0.08f}, {-0.05f, 0.03f}, {0.08f, 0.9f}})
        EXPECT_THAT(At(point.x, point.y), LooksLike(Color::Gray()));
    // Half the width is 0.1, so 0.12 is just off the line.
    EXPECT_THAT(At(-0.5f, 0.12f), LooksLike(black));
}

// The burst is there at once. In the first second five more particles follow, since emission stops
// after 0.55 at ten a second, which makes 8.
TEST_F(Drawing, ParticlesBurstFlyAndEnd) {
    auto& particles = *Build(R"(
ParticleSystem: {sprites: [test/flag], burst: 3, rate: 10, duration: 0.55, life: 2, direction: 90, speed: 2, gravity: 2, scale: 0.2})")
                           .Get<ParticleSystem>();
    EXPECT_EQ(particles.ParticleCount(), 3);
    RunSeconds(1);
    EXPECT_EQ(particles.ParticleCount(), 8);
    Shoot();
    // After one second the burst has climbed 2 * 1 - 2 * 1 / 2 = 1 unit. A flag at scale 0.2
    // reaches 0.1 around that, so 1.05 is on it and 1.15 above it.
    EXPECT_THAT(At(-0.05f, 1.05f), LooksLike(red));
    EXPECT_THAT(At(-0.05f, 1.15f), LooksLike(black));

    // The last particle starts at about 0.5 and lives for 2 seconds, so by 2.6 none is left.
    RunSeconds(1.6);
    EXPECT_FALSE(particles.IsPlaying());
    particles.Play();
    particles.SetActive(false);
    EXPECT_EQ(particles.ParticleCount(), 0);
}

TEST_F(Drawing, LoopingParticlesCanStartInFullFlow) {
    auto& particles = *Build("ParticleSystem: {sprites: [test/flag], loop: true, prewarm: true, rate: 10, life: 3}")
                           .Get<ParticleSystem>();
    // A steady flow holds rate times life, 10 * 3 = 30, and prewarming has to reach that before
    // any frame has run. One more or less depends on where a birth or a death falls.
    EXPECT_NEAR(particles.ParticleCount(), 30, 1);
    RunSeconds(10);
    EXPECT_NEAR(particles.ParticleCount(), 30, 1);
    particles.Stop();
    // Stopping ends the births only; the youngest particle still lives out its 3 seconds.
    RunSeconds(3.1);
    EXPECT_FALSE(particles.IsPlaying());
}

// Canvas units are 400 to a world unit here, so after a second the spark is centred on (0, 1),
// over Back. Front covers x 0 to 0.5 and y 0.5 to 1.5, and hides the spark's right side because it
// comes later in the tree.
TEST_F(Drawing, ParticlesInACanvasTakeTheirPlaceAmongItsImages) {
    Build(R"(
Canvas: {}
children:
  Back: {anchor: fill, Image: {color: "#0000ff"}}
  Sparks: {UiParticles: {sprites: [test/flag], burst: 1, direction: 90, speed: 400, life: 9}}
  Front: {at: [100, 400], size: [200, 400], Image: {}})");
    RunSeconds(1);
    Shoot();
    EXPECT_THAT(At(-0.4f, 1.4f), LooksLike(red));
    EXPECT_THAT(At(-0.4f, 0.4f), LooksLike(blue));
    EXPECT_THAT(At(0.4f, 1.4f), LooksLike(white));
}

TEST(Letterbox, CentresTheScreenAndMapsPointsIntoIt) {
    const Letterbox wide(1000, 480);
    // At a height of 480 the screen is 270 wide, which leaves (1000 - 270) / 2 = 365 on each side.
    // Window points count y downwards and screen points upwards, so the lower left corner (365,
    // 480) maps to the origin.
    EXPECT_EQ(std::tuple(wide.left, wide.bottom, wide.width, wide.height), std::tuple(365, 0, 270, 480));
    EXPECT_EQ(wide.ToScreen({365, 480}), Vector2());
    EXPECT_EQ(Letterbox(540, 1200).ToScreen({540, 120}), ScreenSize);
}

// The message box of a save that cannot be read names a long path, and a box that draws each line as it comes ran it
// off the screen.
TEST(MessageBox, ALongMessageIsBrokenIntoLinesBetweenWords) {
    const std::string message = "the save /home/player/.local/share/mirefold/PurchaseGeneratorTutorial_1.gd cannot be "
                                "read (Input/output error), and the game stops rather than write over it";
    const std::string wrapped = Window::WrapLines(message);
    std::string joined = wrapped;
    std::ranges::replace(joined, '\n', ' ');
    EXPECT_EQ(joined, message);
    // The path alone is 65 characters, one over the limit, so it takes a line to itself. That
    // gives four lines and three breaks.
    EXPECT_EQ(std::ranges::count(wrapped, '\n'), 3);
    std::istringstream lines(wrapped);
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(line.size() <= 64 || line.find(' ') == std::string::npos) << line;
    EXPECT_EQ(Window::WrapLines("short"), "short");
}

/// The rows and columns that a glyph inks, white on black.
struct Ink {
    // Pixel positions, both ends included, with rows counted downwards.
    int left, right, top, bottom;
};

/// Each run of inked columns, left to right.
std::vector<Ink> InkedGlyphs(const Picture& picture) {
    const auto inked = [&](int x, int y) { return picture.At(x, y).r > 0.5f; };
    std::vector<Ink> glyphs;
    for (int x = 0; x < picture.width; ++x) {
        std::vector<bool> rows(picture.height);
        for (int y = 0; y < picture.height; ++y)
            rows[y] = inked(x, y);
        const auto first = std::find(rows.begin(), rows.end(), true);
        if (first == rows.end())
            continue;
        const int top = static_cast<int>(first - rows.begin());
        // The base of a reverse iterator points one past the element it found, hence the -1: with
        // rows 3 to 7 inked, base is at 8 and bottom is 7.
        const int bottom = static_cast<int>(std::find(rows.rbegin(), rows.rend(), true).base() - rows.begin()) - 1;
        if (glyphs.empty() || glyphs.back().right != x - 1) {
            glyphs.push_back({x, x, top, bottom});
        } else {
            Ink& glyph = glyphs.back();
            glyph.right = x;
            glyph.top = std::min(glyph.top, top);
            glyph.bottom = std::max(glyph.bottom, bottom);
        }
    }
    return glyphs;
}

// Checks that the inverted exclamation and question marks sit lower than upright letters, in two
// weights and three sizes.
TEST_F(Drawing, TurnedMarksHangBelowTheLineAtEverySize) {
    Content::MountText("Weights.assets.yaml", "Bold: {TextStyle: {weight: Bold}}\n"
                                              "ExtraBold: {TextStyle: {weight: ExtraBold}}");
    Text& text = *Build(R"(
Canvas: {}
children:
  Line: {Text: {text: ""}})")
                      .GetInChildren<Text>();
    // Hides the fixture's smaller screen, so that text is measured at a larger scale.
    Offscreen screen(1080, 1920);
    for (const char* weight : {"Bold", "ExtraBold"}) {
        text.SetStyle(&Resources::Get<TextStyle>(weight));
        for (const int size : {18, 38, 120}) {
            text.SetText(Format("<size={0}>x ¡ i ¿", size));
            RunFrames();
            const std::vector<Ink> glyphs = InkedGlyphs(screen.TakePicture());
            // Has to stop the test on failure, because the lines below index all four glyphs.
            ASSERT_EQ(glyphs.size(), 4u) << weight << " at " << size;
            const Ink& x = glyphs[0];
            const Ink& i = glyphs[2];
            for (const Ink& mark : {glyphs[1], glyphs[3]}) {
                // The x stands on the line, so its lowest row marks it. Larger rows are lower: at
                // size 18 a mark has to end at least 3 pixels below, since 0.12 * 18 is 2.16.
                const int descent = mark.bottom - x.bottom;
                EXPECT_GT(descent, 0.12f * size)
                    << weight << " at " << size << ": a mark ends " << descent << " below the line";
                const int belowTheDot = mark.top - i.top;
                EXPECT_GT(belowTheDot, 0.1f * size) << weight << " at " << size << ": a mark's top is " << belowTheDot
                                                    << " below an i's, in the rows of its dot";
            }
        }
    }
}

}
}
