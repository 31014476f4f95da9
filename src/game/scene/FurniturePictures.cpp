#include "game/scene/FurniturePictures.h"

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "game/look/Palette.h"
#include "game/look/WidgetKit.h"

namespace officescene {

namespace {

using engine::SceneObject;
using engine::ui::Sprite;

// The shapes below are drawn for a picture of 120 by 85 units, and drawn larger.
constexpr float kDrawn = 1.3f;

// One shape of a picture, its centre and size in reference units from the picture's centre.
void Shape(SceneObject& picture, Sprite sprite, const glm::vec4& color, float x, float y, float w, float h) {
  x *= kDrawn;
  y *= kDrawn;
  w *= kDrawn;
  h *= kDrawn;
  engine::ui::Image& image = WidgetKit::Image(picture, {}, sprite, color, {{0.5f, 0.5f}, {x, y}, {w, h}});
  if (sprite == Sprite::Panel) image.SetCornerRadius(0.18f * (w < h ? w : h));
}

float Grow(std::size_t entry) { return 1.0f + 0.18f * static_cast<float>(entry); }

void Plant(SceneObject& p, std::size_t entry) {
  if (entry < 2) {
    const float s = Grow(entry);
    Shape(p, Sprite::Circle, Palette::Leaf, 0.0f, 10.0f * s, 60.0f * s, 60.0f * s);
    Shape(p, Sprite::Circle, Palette::Leaf, -24.0f * s, -2.0f * s, 36.0f * s, 36.0f * s);
    Shape(p, Sprite::Circle, Palette::Leaf, 24.0f * s, 0.0f, 36.0f * s, 36.0f * s);
    Shape(p, Sprite::Panel, Palette::Pot, 0.0f, -34.0f, 44.0f * s, 38.0f);
    return;
  }
  // The tree: a trunk in a big pot under a round crown.
  Shape(p, Sprite::Bar, Palette::Wood, 0.0f, -8.0f, 12.0f, 60.0f);
  Shape(p, Sprite::Circle, Palette::Leaf, 0.0f, 22.0f, 96.0f, 76.0f);
  Shape(p, Sprite::Circle, Palette::Leaf, 22.0f, 40.0f, 48.0f, 40.0f);
  Shape(p, Sprite::Panel, Palette::Pot, 0.0f, -42.0f, 52.0f, 26.0f);
}

void Sofa(SceneObject& p, std::size_t entry) {
  const float w = 96.0f + 24.0f * static_cast<float>(entry);
  Shape(p, Sprite::Panel, Palette::Sofa, 0.0f, 10.0f, w, 44.0f);
  Shape(p, Sprite::Panel, Palette::Sofa, 0.0f, -18.0f, w + 8.0f, 30.0f);
  for (const float side : {-1.0f, 1.0f})
    Shape(p, Sprite::Panel, Palette::Sofa, side * (w * 0.5f + 6.0f), -10.0f, 20.0f, 46.0f);
  for (std::size_t c = 0; c <= entry; ++c)
    Shape(p, Sprite::Panel, Palette::Cushion, (static_cast<float>(c) - 0.5f * static_cast<float>(entry)) * 30.0f, 6.0f,
          24.0f, 22.0f);
}

void CoffeeBar(SceneObject& p, std::size_t entry) {
  const float w = 72.0f + 28.0f * static_cast<float>(entry);
  Shape(p, Sprite::Panel, Palette::PaleWood, 0.0f, -24.0f, w, 44.0f);
  Shape(p, Sprite::Panel, Palette::Metal, -w * 0.5f + 26.0f, 18.0f, 38.0f, 40.0f);
  for (std::size_t cup = 0; cup < 1 + entry * 2; ++cup)
    Shape(p, Sprite::Panel, cup % 2 ? Palette::Cushion : Palette::Paper,
          -w * 0.5f + 58.0f + 18.0f * static_cast<float>(cup), 6.0f, 14.0f, 16.0f);
}

void Bookshelf(SceneObject& p, std::size_t entry) {
  const float h = 72.0f + 14.0f * static_cast<float>(entry);
  const float w = 70.0f + 14.0f * static_cast<float>(entry);
  Shape(p, Sprite::Panel, Palette::Wood, 0.0f, 0.0f, w, h);
  const int rows = static_cast<int>(entry) + 2;
  for (int row = 0; row < rows; ++row)
    for (int book = 0; book < 4; ++book)
      Shape(p, Sprite::None, (row + book) % 2 ? Palette::BookRed : Palette::BookBlue,
            (static_cast<float>(book) - 1.5f) * w * 0.2f,
            -h * 0.5f + (static_cast<float>(row) + 0.6f) * h / static_cast<float>(rows), w * 0.14f,
            h / static_cast<float>(rows) * 0.6f);
}

void Aquarium(SceneObject& p, std::size_t entry) {
  const float w = 86.0f * Grow(entry);
  Shape(p, Sprite::Panel, Palette::Wood, 0.0f, -34.0f, w, 24.0f);
  Shape(p, Sprite::Panel, Palette::AquaWater, 0.0f, 6.0f, w - 6.0f, 54.0f);
  for (std::size_t fish = 0; fish <= entry; ++fish)
    Shape(p, Sprite::Circle, Palette::Fish, -w * 0.25f + 24.0f * static_cast<float>(fish),
          4.0f + 10.0f * static_cast<float>(fish % 2), 20.0f, 13.0f);
}

void Arcade(SceneObject& p, std::size_t entry) {
  for (std::size_t cab = 0; cab <= entry; ++cab) {
    const float x = (static_cast<float>(cab) - 0.5f * static_cast<float>(entry)) * 44.0f;
    Shape(p, Sprite::Panel, Palette::Arcade, x, 0.0f, 38.0f, 92.0f);
    Shape(p, Sprite::None, Palette::Screen, x, 18.0f, 26.0f, 22.0f);
    Shape(p, Sprite::Circle, Palette::Fish, x, -8.0f, 10.0f, 10.0f);
  }
}

void Rug(SceneObject& p, std::size_t entry) {
  const float s = Grow(entry);
  Shape(p, Sprite::Panel, Palette::RugBorder, 0.0f, 0.0f, 100.0f * s, 62.0f * s);
  Shape(p, Sprite::Panel, Palette::Rug, 0.0f, 0.0f, 86.0f * s, 48.0f * s);
  if (entry > 0) Shape(p, Sprite::Circle, Palette::RugBorder, 0.0f, 0.0f, 40.0f * s, 26.0f * s);
}

void Trophy(SceneObject& p, std::size_t entry) {
  const float s = Grow(entry);
  Shape(p, Sprite::Panel, Palette::Marble, 0.0f, -34.0f, 50.0f, 34.0f);
  Shape(p, Sprite::None, Palette::Gold, 0.0f, -10.0f, 12.0f * s, 18.0f);
  Shape(p, Sprite::Circle, Palette::Gold, 0.0f, 14.0f + 8.0f * s, 42.0f * s, 42.0f * s);
}

void Fountain(SceneObject& p, std::size_t entry) {
  const float s = Grow(entry);
  Shape(p, Sprite::Panel, Palette::Marble, 0.0f, -30.0f, 92.0f * s, 30.0f);
  Shape(p, Sprite::Panel, Palette::AquaWater, 0.0f, -22.0f, 78.0f * s, 12.0f);
  Shape(p, Sprite::Bar, Palette::Marble, 0.0f, 4.0f, 12.0f, 48.0f);
  Shape(p, Sprite::Circle, Palette::AquaWater, 0.0f, 32.0f, 44.0f, 26.0f);
}

void Statue(SceneObject& p, std::size_t entry) {
  const float s = Grow(entry);
  Shape(p, Sprite::Panel, Palette::Marble, 0.0f, -36.0f, 56.0f, 28.0f);
  Shape(p, Sprite::Circle, Palette::Gold, 0.0f, -22.0f + 26.0f * s, 38.0f * s, 52.0f * s);
  Shape(p, Sprite::Circle, Palette::Gold, 0.0f, -22.0f + 62.0f * s, 24.0f * s, 24.0f * s);
}

}  // namespace

SceneObject& FurniturePictures::Build(SceneObject& parent, const std::string& name, OfficeCatalog::Look look,
                                      std::size_t entry) {
  using Look = OfficeCatalog::Look;
  SceneObject& picture = WidgetKit::Group(parent, name, {{0.5f, 0.5f}, {0.0f, 0.0f}, {160.0f, 110.0f}}).Object();
  switch (look) {
    case Look::Plant: Plant(picture, entry); break;
    case Look::Sofa: Sofa(picture, entry); break;
    case Look::CoffeeBar: CoffeeBar(picture, entry); break;
    case Look::Bookshelf: Bookshelf(picture, entry); break;
    case Look::Aquarium: Aquarium(picture, entry); break;
    case Look::Arcade: Arcade(picture, entry); break;
    case Look::Rug: Rug(picture, entry); break;
    case Look::Trophy: Trophy(picture, entry); break;
    case Look::Fountain: Fountain(picture, entry); break;
    case Look::Statue: Statue(picture, entry); break;
    case Look::Lift: break;  // the lift's card draws its arrow instead
  }
  return picture;
}

}  // namespace officescene
