/*
 * Gives UI tests a 1080 by 1920 scene with simulated touch input. Each finger call records the
 * input and then ticks one frame, so its effects can be checked as soon as the call returns. The
 * raw pointers refer to components on objects of the scene and are usable only while those objects
 * live.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"

// A scene with an event system and a screen canvas, and a finger to poke it.
class UiFixture : public ::testing::Test {
 protected:
  UiFixture() : scene(log) {
    scene.SetScreenSize({1080.0f, 1920.0f});
    events = &scene.CreateObject("EventSystem").AddComponent<engine::ui::EventSystem>();
    canvas = &scene.CreateObject("Canvas").AddComponent<engine::ui::Canvas>();
  }

  engine::SceneObject& CanvasObject() { return canvas->Object(); }

  // An image pinned at the centre of its parent.
  engine::ui::Image& AddImage(const std::string& name, engine::SceneObject& parent, glm::vec2 anchoredPosition,
                              glm::vec2 size) {
    auto& image = scene.CreateObject(name, &parent).AddComponent<engine::ui::Image>();
    image.GetWidget().SetAnchoredPosition(anchoredPosition);
    image.GetWidget().SetSizeDelta(size);
    return image;
  }

  void Frame() { scene.Tick(1.0f / 60.0f); }
  // The input goes in before the tick, so that same frame can handle it.
  void Down(glm::vec2 position, int finger = 0) {
    scene.GetInput().FingerDown(finger, position);
    Frame();
  }
  void Move(glm::vec2 position, int finger = 0) {
    scene.GetInput().FingerMoved(finger, position);
    Frame();
  }
  void Up(glm::vec2 position, int finger = 0) {
    scene.GetInput().FingerUp(finger, position);
    Frame();
  }
  // Press and release land in separate frames, so a tap advances the scene by 2/60 s.
  void Tap(glm::vec2 position) {
    Down(position);
    Up(position);
  }

  // Declared before scene, which is built from it and is destroyed first.
  engine::CapturedLog log;
  engine::Scene scene;
  engine::ui::EventSystem* events = nullptr;
  engine::ui::Canvas* canvas = nullptr;
};

// Reports the caller's line on failure.
#define EXPECT_VEC2_NEAR(actual, expected)              \
  do {                                                  \
    const glm::vec2 actualValue = (actual);             \
    const glm::vec2 expectedValue = (expected);         \
    EXPECT_NEAR(actualValue.x, expectedValue.x, 1e-3f); \
    EXPECT_NEAR(actualValue.y, expectedValue.y, 1e-3f); \
  } while (false)
