#include "game/scene/DeskSlotBuilder.h"

#include <memory>
#include <string>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/camera/Camera.h"
#include "engine/model/Model.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/domain/Employee.h"
#include "game/employees/EmployeeInstance.h"
#include "game/presentation/CoinEffectManager.h"
#include "game/presentation/CoinMoveToUI.h"
#include "game/presentation/ParticleLookAt.h"
#include "game/scene/CharacterAnimation.h"
#include "game/scene/CharacterBuilder.h"
#include "game/scene/CharacterLook.h"
#include "game/cues/CueClips.h"
#include "game/cues/MissingCoinsTag.h"
#include "game/scene/FurnitureModels.h"
#include "game/cues/LevelUpBurst.h"
#include "game/cues/MoraleBubble.h"
#include "game/scene/OfficeLayout.h"
#include "game/look/Palette.h"
#include "game/cues/PayoutRise.h"
#include "game/cues/PlateFlash.h"
#include "game/look/WidgetKit.h"

namespace officescene {

namespace {

using engine::SceneObject;
using engine::ui::Sprite;

// The employee sits behind the desk, facing the room.
constexpr float kSeatZ = -0.6f;
// World panels: reference units per world unit. The status plate is drawn
// larger, so that its level and power read on a phone.
constexpr float kPanelPixelsPerUnit = 175.0f;
constexpr float kStatusPixelsPerUnit = 150.0f;
// The hire price over an empty desk of the back row reads on a small phone too.
constexpr float kHireOfferPixelsPerUnit = 132.0f;
constexpr std::size_t kPayoutCoins = 5;
// Each coin is heavy enough that the fixed pop-up impulse, against the
// scene's gentle gravity, lifts it two units and brings it back down to the
// desk as its two seconds end; a higher throw, or a wider row of coins,
// spreads them past the edge of a narrow phone from the outer desks.
constexpr float kCoinMass = 39.0f;

SceneObject& Child(SceneObject& parent, const std::string& name = {}) {
  return parent.GetScene().CreateObject(name, &parent);
}

// With reduced motion every effect throws a third of its particles.
engine::ParticleEffect& Effect(SceneObject& slot, const std::string& name, const glm::vec3& at,
                               engine::ParticleSettings settings, std::size_t desk, std::uint32_t salt,
                               bool reducedMotion) {
  if (reducedMotion) {
    settings.burst /= 3;
    settings.rate /= 3.0f;
  }
  SceneObject& object = Child(slot, name);
  object.SetLocalPosition(at);
  return object.AddComponent<engine::ParticleEffect>(std::move(settings),
                                                     static_cast<std::uint32_t>(desk * 16 + salt + 1));
}

// A panel in the world that turns its face to the camera.
engine::ui::Canvas& WorldPanel(SceneObject& parent, const std::string& name, const glm::vec3& at, glm::vec2 size,
                               engine::Camera& camera, float pixelsPerUnit = kPanelPixelsPerUnit) {
  SceneObject& object = Child(parent, name);
  object.SetLocalPosition(at);
  // The camera's rotation is copied once, here; if the camera turns later, nothing in this
  // function turns the panel after it.
  object.SetRotation(camera.Object().Rotation());
  auto& canvas = object.AddComponent<engine::ui::Canvas>();
  canvas.SetWorldSpace(size, pixelsPerUnit);
  // The lambda holds the camera by reference and runs later, so the camera must outlive the
  // canvas.
  canvas.SetWorldCamera([&camera](const glm::vec3& point) { return camera.WorldToScreenPoint(point); });
  return canvas;
}

void BuildHireOffer(EmployeeInstance& slot, SceneObject& object, const std::string& name, engine::Camera& camera) {
  const glm::vec2 size{330.0f, 112.0f};
  SceneObject& offer =
      WorldPanel(object, name + "HireOffer", {0.0f, 1.55f, 0.05f}, size, camera, kHireOfferPixelsPerUnit).Object();
  WidgetKit::Image(offer, {}, Sprite::Bar, Palette::DropShadow, {{0.5f, 0.5f}, {0.0f, -6.0f}, size});
  WidgetKit::Image(offer, {}, Sprite::Bar, Palette::PaperGlass, {{0.5f, 0.5f}, {0.0f, 0.0f}, size});
  slot._coinIndicator = &WidgetKit::Image(offer, name + "HireCoin", Sprite::Coin, Palette::CanPay,
                                          {{0.0f, 0.5f}, {62.0f, 0.0f}, {84.0f, 84.0f}});
  slot._coinToHire = &WidgetKit::Fit(WidgetKit::Label(offer, name + "HirePrice", "", 56.0f, Palette::Ink,
                                                      {{0.0f, 0.5f}, {212.0f, 0.0f}, {224.0f, 90.0f}}));
  slot._emprtySlotCanvas = &offer;
  slot._canPayColor = Palette::CanPay;
  slot._cantPayColor = Palette::CantPay;
}

void BuildStatus(EmployeeInstance& slot, SceneObject& object, const std::string& name, engine::Camera& camera,
                 bool reducedMotion) {
  const glm::vec2 size{360.0f, 150.0f};
  // A name plate on the front of the desk, clear of the employee and of the
  // "z"s above them, and held up off the floor, so that the heads of the row
  // in front stay below it.
  SceneObject& status =
      WorldPanel(object, name + "Status", {0.0f, 0.85f, 0.92f}, size, camera, kStatusPixelsPerUnit).Object();
  WidgetKit::Image(status, {}, Sprite::Bar, Palette::DropShadow, {{0.5f, 0.5f}, {0.0f, -6.0f}, size});
  engine::ui::Image& plate =
      WidgetKit::Image(status, {}, Sprite::Bar, Palette::PaperGlass, {{0.5f, 0.5f}, {0.0f, 0.0f}, size});
  // The morale face on a white badge.
  WidgetKit::Image(status, {}, Sprite::Circle, Palette::White, {{0.0f, 0.5f}, {74.0f, 0.0f}, {132.0f, 132.0f}});
  // The ring's empty track shows an idle employee; the colour fills it as the task runs.
  const Placement ringPlace{{0.0f, 0.5f}, {74.0f, 0.0f}, {140.0f, 140.0f}};
  WidgetKit::Image(status, {}, Sprite::Ring, Palette::Track, ringPlace);
  engine::ui::Image& ring = WidgetKit::Image(status, name + "Ring", Sprite::Ring, Palette::White, ringPlace);
  ring.SetFillMethod(engine::ui::FillMethod::Radial360);
  ring.SetFillOrigin(engine::ui::FillOrigin::Top);
  ring.SetFillAmount(0.0f);
  ring.Object().SetActive(false);
  slot._timer = &ring;
  slot._morale = &WidgetKit::Image(status, name + "Morale", Sprite::FaceHappy, Palette::FaceYellow,
                                   {{0.0f, 0.5f}, {74.0f, 0.0f}, {92.0f, 92.0f}});
  slot._moraleAnimation = &slot._morale->Object().AddComponent<engine::AnimationPlayer>();
  slot._moraleAnimation->AddClip("morale", engine::AnimationClip::Pulse(0.35f, 1.35f));
  // Big enough to read on the back row of a small phone: 12 px and more.
  slot._lvlIndicator = &WidgetKit::Label(status, name + "Level", "", 60.0f, Palette::Ink,
                                         {{0.0f, 0.5f}, {253.0f, 36.0f}, {200.0f, 72.0f}});
  slot._powerPercentage = &WidgetKit::Label(status, name + "Power", "", 60.0f, Palette::MoraleColors()[0],
                                            {{0.0f, 0.5f}, {253.0f, -36.0f}, {200.0f, 72.0f}});
  slot._employeeInfoCanvas = &status;

  auto& flash = object.AddComponent<PlateFlash>();
  flash._plate = &plate;
  flash._rest = Palette::PaperGlass;
  flash._alarm = Palette::Alarm;
  flash._level = &slot._lvlIndicator->Object().AddComponent<engine::AnimationPlayer>();
  flash._level->AddClip("shake", CueClips::Shake(0.45f, 14.0f));
  flash._reducedMotion = reducedMotion;
}

// Beside the head, on the other side from the sleeping "z"s: the face of a
// Tired or Angry employee in a thought bubble whose rim says how bad it is.
// It stays within the employee's own desk on the screen, clear of the plates
// and the heads of the row behind.
void BuildMoraleBubble(EmployeeInstance& slot, SceneObject& object, const std::string& name, engine::Camera& camera,
                       bool reducedMotion) {
  const glm::vec2 size{150.0f, 150.0f};
  SceneObject& bubble = WorldPanel(object, name + "MoraleBubble", {-0.72f, 1.7f, kSeatZ}, size, camera).Object();
  engine::ui::Widget& sway = WidgetKit::Group(bubble, {}, {{0.5f, 0.5f}, {0.0f, 0.0f}, size});
  WidgetKit::Image(sway.Object(), {}, Sprite::Circle, Palette::DropShadow, {{0.5f, 0.5f}, {0.0f, -6.0f}, size});
  engine::ui::Image& rim = WidgetKit::Image(sway.Object(), {}, Sprite::Circle, Palette::MoraleColors()[4],
                                            {{0.5f, 0.5f}, {0.0f, 0.0f}, size});
  WidgetKit::Image(sway.Object(), {}, Sprite::Circle, Palette::White, {{0.5f, 0.5f}, {0.0f, 0.0f}, size - 20.0f});
  // The tail: two small puffs down toward the head.
  WidgetKit::Image(sway.Object(), {}, Sprite::Circle, Palette::White, {{0.5f, 0.0f}, {34.0f, -14.0f}, {36.0f, 36.0f}});
  WidgetKit::Image(sway.Object(), {}, Sprite::Circle, Palette::White, {{0.5f, 0.0f}, {56.0f, -44.0f}, {22.0f, 22.0f}});
  auto& cue = object.AddComponent<MoraleBubble>();
  cue._slot = &slot;
  cue._bubble = &bubble;
  cue._sway = &sway.Object();
  cue._rim = &rim;
  cue._reducedMotion = reducedMotion;
  cue._face = &WidgetKit::Image(sway.Object(), {}, Sprite::FaceTired, Palette::FaceYellow,
                                {{0.5f, 0.5f}, {0.0f, 0.0f}, {104.0f, 104.0f}});
  bubble.SetActive(false);
}

void BuildPayout(EmployeeInstance& slot, SceneObject& object, const std::string& name, engine::Random& coinRandom,
                 engine::Camera& camera) {
  SceneObject& payout = Child(object, name + "Payout");
  auto& burst = payout.AddComponent<CoinEffectManager>();
  for (std::size_t i = 0; i < kPayoutCoins; ++i) {
    SceneObject& coin = Child(payout, name + "Coin" + std::to_string(i));
    coin.SetLocalPosition({-0.24f + 0.12f * static_cast<float>(i), 1.05f, 0.1f});
    coin.SetRotation(glm::angleAxis(-0.9f, glm::vec3(1.0f, 0.0f, 0.0f)));
    FurnitureModels::Coin(coin.AddComponent<engine::Model>());
    coin.AddComponent<engine::Rigidbody>().SetMass(kCoinMass);
    auto& mover = coin.AddComponent<CoinMoveToUI>();
    mover._random = &coinRandom;
    burst._coins.push_back(&mover);
    // Pooled: hidden until a payout throws them.
    coin.SetActive(false);
  }
  slot._payEffect = &burst;

  // The coins credited, rising from the desk in gold.
  engine::ui::Canvas& rising = WorldPanel(object, name + "PayoutText", {0.0f, 1.9f, 0.0f}, {420.0f, 120.0f}, camera);
  auto& label = rising.Object().AddComponent<engine::ui::Text>();
  label.SetFontSize(96.0f);
  label.SetBold(true);
  label.SetColor(Palette::Gold);
  label.SetOutline(Palette::Ink, 5.0f);
  auto& rise = object.AddComponent<PayoutRise>();
  rise._slot = &slot;
  rise._label = &label;
  rising.Object().SetActive(false);
}

// A hire is the biggest moment of a desk: a wide, slow burst of colour.
engine::ParticleSettings HireBurst() {
  engine::ParticleSettings burst = engine::ParticleSettings::HireBurst();
  burst.burst = 70;
  burst.speed = {2.5f, 5.5f};
  burst.lifetime = {1.0f, 1.6f};
  burst.startSize = 0.3f;
  burst.gravity = {0.0f, -3.0f, 0.0f};
  return burst;
}

// A promotion: gold stars shooting up.
engine::ParticleSettings LevelUpStars() {
  engine::ParticleSettings stars = engine::ParticleSettings::Sparkle();
  stars.burst = 40;
  stars.speed = {2.0f, 4.5f};
  stars.lifetime = {0.8f, 1.3f};
  stars.startSize = 0.28f;
  stars.colors = {Palette::Gold, {1.0f, 0.95f, 0.7f, 1.0f}};
  return stars;
}

void BuildEffects(EmployeeInstance& slot, SceneObject& object, const std::string& name, std::size_t desk,
                  engine::Camera& camera, bool reducedMotion) {
  slot._startTaskEffect = &Effect(object, name + "StartEffect", {0.0f, 1.05f, -0.1f},
                                  engine::ParticleSettings::Sparkle(), desk, 0, reducedMotion);
  engine::ParticleSettings dozing = engine::ParticleSettings::SleepingZ();
  dozing.startSize = 0.16f;
  dozing.endSize = 0.32f;
  dozing.lifetime = {1.6f, 1.9f};
  slot._sleepingEffect = &Effect(object, name + "SleepEffect", {0.3f, 1.85f, kSeatZ}, dozing, desk, 1, reducedMotion);
  slot._hireEffect = &Effect(object, name + "HireEffect", {0.0f, 1.0f, -0.3f}, HireBurst(), desk, 2, reducedMotion);
  auto& levelUp = object.AddComponent<LevelUpBurst>();
  levelUp._slot = &slot;
  levelUp._burst = &Effect(object, name + "LevelUpEffect", {0.0f, 1.2f, -0.2f}, LevelUpStars(), desk, 4, reducedMotion);
  levelUp._plate = &slot._employeeInfoCanvas->AddComponent<engine::AnimationPlayer>();
  levelUp._plate->AddClip("pop", engine::AnimationClip::Pulse(0.45f, 1.3f));
  // The dance's confetti is thrown at the viewer, turned once toward the camera.
  engine::ParticleSettings confetti = engine::ParticleSettings::Confetti();
  confetti.direction = {0.0f, 0.0f, 1.0f};
  slot._danceEffect =
      &Effect(object, name + "DanceEffect", {0.0f, 2.4f, -0.3f}, std::move(confetti), desk, 3, reducedMotion);
  slot._danceEffect->Object().AddComponent<ParticleLookAt>()._target = &camera.Object();
  SceneObject& props = Child(object, name + "DanceProps");
  FurnitureModels::DanceProps(props.AddComponent<engine::Model>());
  props.SetActive(false);
  slot._danceObject = &props;
}

// Creates the slot's three pieces of furniture side by side: the desk with a computer, the bare
// desk and the floor lock. Both desks stand at the slot's origin and fill the same space, so they
// are not meant to be visible together.
void BuildFaces(EmployeeInstance& slot, SceneObject& object, const std::string& name) {
  SceneObject& workstation = Child(object, name + "Workstation");
  FurnitureModels::Desk(workstation.AddComponent<engine::Model>(), true);
  slot._desk = &workstation;
  SceneObject& empty = Child(object, name + "EmptyDesk");
  FurnitureModels::Desk(empty.AddComponent<engine::Model>(), false);
  slot._empty = &empty;
  SceneObject& lock = Child(object, name + "Lock");
  // In front of the desk, whose top ends at z = 0.43; the lock is 0.18 deep, so its back is at
  // 0.76.
  lock.SetLocalPosition({0.0f, 0.0f, 0.85f});
  FurnitureModels::Lock(lock.AddComponent<engine::Model>());
  slot._groundLock = &lock;
}

void SetTables(EmployeeInstance& slot, std::size_t desk) {
  // Begin and end come from two separate calls, so the palette has to return the same table both
  // times. The power colours below rely on this as well.
  slot._taskColors.assign(Palette::TaskColors().begin(), Palette::TaskColors().end());
  // Six entries, the last two sharing the angry face, so the list can be indexed by position
  // without a special case for the sixth.
  slot._moraleSprites = {Sprite::FaceHappy, Sprite::FaceSmile, Sprite::FaceNeutral,
                         Sprite::FaceTired, Sprite::FaceAngry, Sprite::FaceAngry};
  slot._powerColors.assign(Palette::MoraleColors().begin(), Palette::MoraleColors().end());
  slot._deskPositionsOnFloors = OfficeLayout::DeskPositionsOnFloors(desk);
  slot._employee = std::make_shared<Employee>(OfficeLayout::DeskTypes().at(desk));
}

}  // namespace

EmployeeInstance& DeskSlotBuilder::Build(SceneObject& office, std::size_t desk, engine::Camera& camera,
                                         engine::Random& coinRandom, bool reducedMotion) {
  const std::string name = "Desk" + std::to_string(desk);
  SceneObject& spot = Child(office, name + "Spot");
  spot.SetLocalPosition(OfficeLayout::DeskPositionsOnFloors(desk).front());
  SceneObject& object = Child(spot, name);
  object.SetTag("Employee");
  // The desk and the employee: what a tap or a dropped card has to hit.
  object.AddComponent<engine::BoxCollider>(TapCentre, glm::vec3(1.8f, 1.8f, 1.6f));
  EmployeeInstance& slot = object.AddComponent<EmployeeInstance>();

  BuildFaces(slot, object, name);
  CharacterBuilder::Built character = CharacterBuilder::Build(object, name + "Character", Person::ForDesk(desk));
  character.animator->Object().SetLocalPosition({0.0f, 0.0f, kSeatZ});
  character.animator->SetDriver(std::make_unique<CharacterAnimation>(character.rig, [&slot] {
    return slot._employee && slot._employee->MoraleState() == EmployeeMoraleState::Motivated;
  }));
  slot._animator = character.animator;
  slot._upgrades = character.looks;
  BuildStatus(slot, object, name, camera, reducedMotion);
  BuildHireOffer(slot, object, name, camera);
  // The coins missing show above the hire offer's pill.
  MissingCoinsTag& missing = MissingCoinsTag::Build(*slot._emprtySlotCanvas, name + "HireMissing",
                                                    {{0.5f, 1.0f}, {40.0f, 62.0f}, {250.0f, 92.0f}}, reducedMotion);
  CueClips::OnPriceRefused(slot.OnHireRefused, slot._coinToHire->Object(), slot._groundLock, missing, reducedMotion);
  BuildMoraleBubble(slot, object, name, camera, reducedMotion);
  BuildEffects(slot, object, name, desk, camera, reducedMotion);
  BuildPayout(slot, object, name, coinRandom, camera);
  SetTables(slot, desk);

  // Until the roster's start-up settles each slot, a bare empty desk shows:
  // an unhired slot puts up its offer at once, a hired one takes its seat
  // half a second later.
  character.animator->Object().SetActive(false);
  slot._desk->SetActive(false);
  slot._employeeInfoCanvas->SetActive(false);
  slot._emprtySlotCanvas->SetActive(false);
  slot._groundLock->SetActive(false);
  return slot;
}

}  // namespace officescene
