#include "render/ShaderProgramBuild.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "OffscreenGl.h"

namespace {

constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
out vec3 v_color;
void main() {
  v_color = a_position;
  gl_Position = vec4(a_position, 1.0);
}
)";

constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
in vec3 v_color;
uniform float u_alpha;
out vec4 o_color;
void main() { o_color = vec4(v_color, u_alpha); }
)";

// Reads a varying the vertex stage does not write: each stage compiles, the
// pair does not link.
constexpr const char* kUnmatchedFragment = R"(#version 300 es
precision mediump float;
in vec3 v_other;
out vec4 o_color;
void main() { o_color = vec4(v_other, 1.0); }
)";

constexpr const char* kBroken = "#version 300 es\nvoid main() { this is not GLSL }\n";

class ShaderProgramBuildSmokeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static engine::CapturedLog glLog;
    std::string error;
    gl = tests::OffscreenGl::Open(glLog, {64, 64}, error).release();
    ASSERT_NE(gl, nullptr) << error;
  }
  static void TearDownTestSuite() {
    delete gl;
    gl = nullptr;
  }
  void SetUp() override { ASSERT_NE(gl, nullptr); }

  std::vector<std::string> ErrorsOf(const char* vertex, const char* fragment) {
    log.Clear();
    EXPECT_FALSE(render::ShaderProgramBuild::Start("test", vertex, fragment).Finish(log).has_value());
    std::vector<std::string> errors;
    for (const engine::LogLine& line : log.Lines())
      if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
    return errors;
  }

  static tests::OffscreenGl* gl;
  engine::CapturedLog log;
};

tests::OffscreenGl* ShaderProgramBuildSmokeTest::gl = nullptr;

TEST_F(ShaderProgramBuildSmokeTest, AGoodPairLinksIntoAProgramWithItsUniforms) {
  auto program = render::ShaderProgramBuild::Start("test", kVertex, kFragment).Finish(log);
  ASSERT_TRUE(program.has_value());
  EXPECT_NE(program->Id(), 0u);
  EXPECT_GE(program->Uniform("u_alpha"), 0);
  EXPECT_TRUE(log.Lines().empty());
}

// The driver is asked only at the end: each failure must still be told as
// the stage or the link that failed, and only once.
TEST_F(ShaderProgramBuildSmokeTest, AFailedBuildNamesTheStagesThatFailedOrElseTheLink) {
  struct Case {
    const char* vertex;
    const char* fragment;
    std::vector<std::string> starts;
  };
  const Case cases[] = {
      {kBroken, kFragment, {"render: the test vertex shader does not compile: "}},
      {kVertex, kBroken, {"render: the test fragment shader does not compile: "}},
      {kBroken,
       kBroken,
       {"render: the test vertex shader does not compile: ", "render: the test fragment shader does not compile: "}},
      {kVertex, kUnmatchedFragment, {"render: the test shaders do not link: "}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> errors = ErrorsOf(c.vertex, c.fragment);
    ASSERT_EQ(errors.size(), c.starts.size()) << ::testing::PrintToString(errors);
    for (std::size_t i = 0; i < errors.size(); ++i) EXPECT_EQ(errors[i].rfind(c.starts[i], 0), 0u) << errors[i];
  }
}

}  // namespace
