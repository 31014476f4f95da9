#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "OffscreenGl.h"
#include "RenderTestScene.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "platform/sdl/DesktopFonts.h"
#include "platform/sdl/PngFile.h"
#include "render/GlApi.h"

namespace {

constexpr glm::ivec2 kSize{540, 960};

class RendererSmokeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    gl = OpenGl(error).release();
    // No context is a failure of the test run, never a quiet skip.
    ASSERT_NE(gl, nullptr) << error;
  }
  static void TearDownTestSuite() {
    delete gl;
    gl = nullptr;
  }
  static std::unique_ptr<tests::OffscreenGl> OpenGl(std::string& error) {
    static engine::CapturedLog glLog;
    return tests::OffscreenGl::Open(glLog, kSize, error);
  }

  void SetUp() override { ASSERT_NE(gl, nullptr); }

  // Renders a few frames (the widgets lay out, particles fly) and reads the
  // last one back, also kept as a PNG beside the test for a look by eye.
  render::Image Render(engine::Scene& scene, const std::string& name, int frames = 3) {
    scene.SetScreenSize(glm::vec2(kSize));
    for (int i = 0; i < frames; ++i) {
      scene.Tick(1.0f / 60.0f);
      gl->Renderer().Render(scene);
    }
    render::Image image = gl->Renderer().Capture();
    platform::WritePng(std::string(DESKWORK_TEST_OUTPUT_DIR) + "/" + name + ".png", image, log);
    return image;
  }

  // The colour at a screen point (pixels, origin bottom left).
  static glm::vec4 At(const render::Image& image, glm::vec2 point) {
    const int x = std::clamp(static_cast<int>(point.x), 0, image.width - 1);
    const int y = std::clamp(image.height - 1 - static_cast<int>(point.y), 0, image.height - 1);
    const std::uint8_t* pixel = &image.rgba[static_cast<std::size_t>(y * image.width + x) * 4];
    return glm::vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f;
  }

  static void ExpectColor(const render::Image& image, glm::vec2 point, glm::vec3 expected, const char* what) {
    const glm::vec3 seen(At(image, point));
    EXPECT_LT(glm::length(seen - expected), 0.025f)
        << what << " at " << point.x << "," << point.y << ": seen " << seen.x << " " << seen.y << " " << seen.z
        << ", expected " << expected.x << " " << expected.y << " " << expected.z;
  }

  static tests::OffscreenGl* gl;
  engine::CapturedLog log;
};

tests::OffscreenGl* RendererSmokeTest::gl = nullptr;

TEST_F(RendererSmokeTest, DrawsTheRenderTestSceneWithEachColourInItsPlace) {
  engine::Scene scene(log);
  const tests::RenderTestScene built = tests::RenderTestScene::Build(scene);
  built.coins->Play();
  const render::Image image = Render(scene, "test-scene");
  ASSERT_EQ(image.width, kSize.x);
  ASSERT_EQ(image.height, kSize.y);

  // Not blank: a real picture has many colours.
  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i < image.rgba.size(); i += std::size_t{4} * 7)
    colours.insert(image.rgba[i] | image.rgba[i + 1] << 8 | image.rgba[i + 2] << 16);
  EXPECT_GT(colours.size(), 500u);

  // Screen widgets are drawn unlit, in their own colours.
  ExpectColor(image, built.panel->GetWidget().ScreenRect().Center() + glm::vec2(80.0f, 0.0f),
              glm::vec3(tests::RenderTestScene::kPanelColor), "the panel");
  const engine::ui::Rect button = built.button->GetWidget().ScreenRect();
  ExpectColor(image, {button.min.x + 30.0f, button.Center().y}, glm::vec3(tests::RenderTestScene::kButtonColor),
              "the button");
  // The ring is filled clockwise from the top for 65 %: its right side is
  // drawn, its left side is not.
  const engine::ui::Rect ring = built.ring->GetWidget().ScreenRect();
  const float ringRadius = ring.Size().x * 0.5f * 0.9f;
  ExpectColor(image, ring.Center() + glm::vec2(ringRadius, 0.0f), glm::vec3(tests::RenderTestScene::kRingColor),
              "the filled ring");
  EXPECT_GT(glm::length(glm::vec3(At(image, ring.Center() - glm::vec2(ringRadius, 0.0f))) -
                        glm::vec3(tests::RenderTestScene::kRingColor)),
            0.2f);

  // The floor, lit by the sun and the sky, where nothing stands.
  const render::Lighting lighting;
  const float sun = std::max(glm::normalize(lighting.towardsLight).y, 0.0f);
  const glm::vec3 litFloor =
      glm::vec3(tests::RenderTestScene::kFloorColor) * (lighting.skyAmbient + lighting.lightColor * sun);
  const glm::vec3 openFloor = built.camera->WorldToScreenPoint(tests::RenderTestScene::kOpenFloor);
  ExpectColor(image, glm::vec2(openFloor), litFloor, "the open floor");
  // In front of the floor plant its blob shadow darkens the floor, in the
  // floor's own hue.
  const glm::vec3 shaded(At(image, glm::vec2(built.camera->WorldToScreenPoint(tests::RenderTestScene::kFloorPlant +
                                                                              glm::vec3(0, 0, 0.35f)))));
  EXPECT_LT(shaded.x, litFloor.x - 0.08f);
  EXPECT_GT(shaded.x, litFloor.x * 0.5f);

  // The worker's floating label: its light pill faces the camera.
  const engine::ui::Rect label = built.worldLabel->GetWidget().ScreenRect();
  EXPECT_GT(label.Size().x, 20.0f);
  const glm::vec3 pill(At(image, {label.min.x + label.Size().x * 0.1f, label.Center().y}));
  EXPECT_GT(std::min({pill.x, pill.y, pill.z}), 0.85f);

  const render::FrameStats& stats = gl->Renderer().Stats();
  EXPECT_GT(stats.particles, 0u);
  EXPECT_LE(stats.drawCalls, 10);
}

TEST_F(RendererSmokeTest, AFullOfficeStaysAHandfulOfDrawCalls) {
  engine::Scene scene(log);
  tests::RenderTestScene::Build(scene, 48);
  Render(scene, "full-office", 1);
  const render::FrameStats& stats = gl->Renderer().Stats();
  EXPECT_GT(stats.modelInstances, 600u);
  EXPECT_LE(stats.drawCalls, 10);
}

// A draw runs a program built for only the shapes and fills its quads hold:
// each sprite drawn alone on the screen must still show, and a fill alone
// must still leave its unfilled side empty.
TEST_F(RendererSmokeTest, EachSpriteAndFillAloneOnTheScreenShows) {
  using engine::ui::FillMethod;
  using engine::ui::Sprite;
  struct Case {
    Sprite sprite;
    FillMethod fill;
    glm::vec2 filledAt;    // from the centre in half sizes, where the fill covers
    glm::vec2 unfilledAt;  // where it must not
  };
  std::vector<Case> cases;
  for (int sprite = 0; sprite <= static_cast<int>(Sprite::FaceAngry); ++sprite)
    cases.push_back({static_cast<Sprite>(sprite), FillMethod::None, {}, {}});
  cases.push_back({Sprite::Bar, FillMethod::Horizontal, {-0.66f, 0.0f}, {0.66f, 0.0f}});
  cases.push_back({Sprite::Ring, FillMethod::Radial360, {0.9f, 0.0f}, {-0.9f, 0.0f}});

  const glm::vec3 background(0.1f, 0.5f, 0.1f);
  for (const Case& shown : cases) {
    const std::string name =
        "alone-" + std::to_string(static_cast<int>(shown.sprite)) + "-" + std::to_string(static_cast<int>(shown.fill));
    engine::Scene scene(log);
    engine::SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    auto& backdrop = scene.CreateObject("Backdrop", &canvas).AddComponent<engine::ui::Image>();
    backdrop.SetColor(glm::vec4(background, 1.0f));
    backdrop.GetWidget().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    auto& image = scene.CreateObject("Shown", &canvas).AddComponent<engine::ui::Image>();
    image.SetSprite(shown.sprite);
    image.SetColor({0.9f, 0.2f, 0.6f, 1.0f});
    image.GetWidget().SetAnchors({0.5f, 0.5f});
    image.GetWidget().SetSizeDelta({300.0f, 300.0f});
    if (shown.fill != FillMethod::None) {
      image.SetFillMethod(shown.fill);
      image.SetFillOrigin(shown.fill == FillMethod::Horizontal ? engine::ui::FillOrigin::Left
                                                               : engine::ui::FillOrigin::Top);
      image.SetFillAmount(0.4f);
    }
    const render::Image picture = Render(scene, name, 2);
    const engine::ui::Rect rect = image.GetWidget().ScreenRect();
    const glm::vec2 half = rect.Size() * 0.5f;
    if (shown.fill == FillMethod::None) {
      // Of a grid of 50 x 50 points over the image, the thinnest icon covers
      // some 5 %; nothing drawn covers none.
      int drawn = 0;
      for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
          const glm::vec2 point = rect.min + rect.Size() * (glm::vec2(x, y) + 0.5f) / 50.0f;
          drawn += glm::length(glm::vec3(At(picture, point)) - background) > 0.1f;
        }
      EXPECT_GT(drawn, 50) << name;
    } else {
      const glm::vec2 centre = rect.Center();
      EXPECT_GT(glm::length(glm::vec3(At(picture, centre + shown.filledAt * half)) - background), 0.2f) << name;
      ExpectColor(picture, centre + shown.unfilledAt * half, background, name.c_str());
    }
  }
}

// The desktop resolves the frame's samples with a shader of its own, the
// browser with glBlitFramebuffer: both must show a player the same picture.
TEST_F(RendererSmokeTest, TheResolveShaderGivesTheBlitsPictureToTheByte) {
  const render::MultisampleStorage storage = gl->Window().MultisampleStorage();
  ASSERT_NE(storage, nullptr) << "Mesa's offscreen context is OpenGL ES 3.2";
  const auto fonts = platform::DesktopFonts::Load(log);
  ASSERT_TRUE(fonts);
  const auto atlas = render::FontAtlas::Build(log, fonts->regular, fonts->bold);
  ASSERT_TRUE(atlas);
  const auto byShader = render::Renderer::Create(log, *atlas, storage);
  const auto byBlit = render::Renderer::Create(log, *atlas, nullptr);
  ASSERT_TRUE(byShader && byBlit);
  ASSERT_EQ(byShader->Samples(), 4);

  engine::Scene scene(log);
  tests::RenderTestScene::Build(scene).coins->Play();
  scene.SetScreenSize(glm::vec2(kSize));
  for (int i = 0; i < 3; ++i) scene.Tick(1.0f / 60.0f);
  byShader->Render(scene);
  const render::Image shaded = byShader->Capture();
  byBlit->Render(scene);
  const render::Image blitted = byBlit->Capture();

  ASSERT_EQ(shaded.rgba.size(), blitted.rgba.size());
  std::size_t differing = 0;
  for (std::size_t i = 0; i < shaded.rgba.size(); ++i) differing += shaded.rgba[i] != blitted.rgba[i];
  EXPECT_EQ(differing, 0u) << "bytes of " << shaded.rgba.size();
  for (const engine::LogLine& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

// The browser builds each smaller program on its own threads and draws with
// the full one until it is done: the pictures on the way are the same.
TEST_F(RendererSmokeTest, ShadersBuiltInTheBackgroundDrawTheSamePicturesMeanwhileAndAfter) {
  GLint extensions = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &extensions);
  bool parallel = false;
  for (GLint i = 0; i < extensions; ++i)
    parallel |= std::string(reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)))) ==
                "GL_KHR_parallel_shader_compile";
  ASSERT_TRUE(parallel) << "Mesa's contexts build shaders in the background";
  const auto fonts = platform::DesktopFonts::Load(log);
  ASSERT_TRUE(fonts);
  const auto atlas = render::FontAtlas::Build(log, fonts->regular, fonts->bold);
  ASSERT_TRUE(atlas);
  const render::MultisampleStorage storage = gl->Window().MultisampleStorage();
  const auto waiting = render::Renderer::Create(log, render::RendererAssets::Make(*atlas), storage);
  const auto background = render::Renderer::Create(log, render::RendererAssets::Make(*atlas), storage,
                                                   render::FramebufferCheck::Ask, render::ShaderBuilds::Background);
  ASSERT_TRUE(waiting && background);

  engine::Scene scene(log);
  tests::RenderTestScene::Build(scene).coins->Play();
  scene.SetScreenSize(glm::vec2(kSize));
  for (int frame = 0; frame < 8; ++frame) {
    scene.Tick(1.0f / 60.0f);
    waiting->Render(scene);
    const render::Image waited = waiting->Capture();
    background->Render(scene);
    const render::Image meanwhile = background->Capture();
    ASSERT_EQ(waited.rgba.size(), meanwhile.rgba.size());
    EXPECT_TRUE(waited.rgba == meanwhile.rgba) << "frame " << frame;
  }
  for (const engine::LogLine& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
