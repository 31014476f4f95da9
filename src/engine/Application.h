#pragma once
#include <string>

namespace engine {

class Scene;

// What a platform backend drives. The desktop, browser and headless backends
// own the loop (a browser hands out frames; a phone suspends and resumes the
// app) and call these; the game, or a test scene, implements them. The
// platform services (log, preferences store, clock, audio) are handed to the
// application's constructor by the backend that creates it.
class Application {
 public:
  virtual ~Application() = default;

  // Builds the scene; called once, before the first frame.
  virtual void Start() = 0;
  virtual Scene& GetScene() = 0;
  // One frame of game time; the backend has fed this frame's input already.
  virtual void Frame(float deltaSeconds);
  // Whether the frames to come should all be drawn, asked after each Frame.
  // When not, the platform may draw only every other one (at most 30 a
  // second), while Frame still runs at the platform's full pace.
  virtual bool WantsFullFrameRate() const { return true; }
  // The app went to the background, or came back.
  virtual void Pause() {}
  virtual void Resume() {}
  // The application-quit path: the last moment to save.
  virtual void Quit() {}
  // The app comes back after a long time out of sight in which it did not
  // run (its quit path ran as it left): it starts over on what it saved, as
  // a new launch would, between this frame and the next. An application
  // with nothing saved to start from plays on as it was.
  virtual void StartOver() {}
  // The live save document by the writing rules, for tools such as the
  // simulator's dump verb; an application without a save has an empty object.
  virtual std::string SaveDocument() { return "{}"; }
};

}  // namespace engine
