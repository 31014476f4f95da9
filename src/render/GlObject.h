#pragma once
#include <utility>

#include "render/GlApi.h"

namespace render {

// Owns one GL object name; deletes it when dropped. The renderer is torn
// down before its context, so the context is current whenever this runs.
template <void (*Delete)(GLuint)>
class GlObject {
 public:
  GlObject() = default;
  explicit GlObject(GLuint name) : _name(name) {}
  ~GlObject() { Reset(); }
  // The source is left at 0, so its destructor deletes nothing and the name is deleted once.
  GlObject(GlObject&& other) noexcept : _name(std::exchange(other._name, 0)) {}
  GlObject& operator=(GlObject&& other) noexcept {
    // Without this test, moving a handle onto itself would delete its own name in Reset.
    if (this != &other) {
      Reset();
      _name = std::exchange(other._name, 0);
    }
    return *this;
  }
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;

  GLuint Name() const { return _name; }
  void Reset() {
    if (_name != 0) Delete(_name);
    // Zeroing the name makes a second Reset, such as the destructor's, do nothing.
    _name = 0;
  }

 private:
  GLuint _name = 0;
};

namespace gl_delete {
inline void Buffer(GLuint name) { glDeleteBuffers(1, &name); }
inline void VertexArray(GLuint name) { glDeleteVertexArrays(1, &name); }
inline void Texture(GLuint name) { glDeleteTextures(1, &name); }
inline void Framebuffer(GLuint name) { glDeleteFramebuffers(1, &name); }
inline void Renderbuffer(GLuint name) { glDeleteRenderbuffers(1, &name); }
inline void Program(GLuint name) { glDeleteProgram(name); }
inline void Shader(GLuint name) { glDeleteShader(name); }
}  // namespace gl_delete

using GlBuffer = GlObject<gl_delete::Buffer>;
using GlVertexArray = GlObject<gl_delete::VertexArray>;
using GlTexture = GlObject<gl_delete::Texture>;
using GlFramebuffer = GlObject<gl_delete::Framebuffer>;
using GlRenderbuffer = GlObject<gl_delete::Renderbuffer>;
using GlProgram = GlObject<gl_delete::Program>;
using GlShader = GlObject<gl_delete::Shader>;

// A fresh name from one of the glGen* calls.
template <typename Object>
Object Generate(void (*generate)(GLsizei, GLuint*)) {
  GLuint name = 0;
  generate(1, &name);
  return Object(name);
}
inline GlBuffer MakeBuffer() { return Generate<GlBuffer>(glGenBuffers); }
inline GlVertexArray MakeVertexArray() { return Generate<GlVertexArray>(glGenVertexArrays); }
inline GlTexture MakeTexture() { return Generate<GlTexture>(glGenTextures); }
inline GlFramebuffer MakeFramebuffer() { return Generate<GlFramebuffer>(glGenFramebuffers); }
inline GlRenderbuffer MakeRenderbuffer() { return Generate<GlRenderbuffer>(glGenRenderbuffers); }

}  // namespace render
