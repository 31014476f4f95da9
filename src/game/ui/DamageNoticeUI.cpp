#include "game/ui/DamageNoticeUI.h"

#include <string>

#include "engine/Container.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/services/SoundManagerController.h"
#include "game/storage/IProfileStorage.h"

namespace {

// Lines of the card's width: a label draws one line per line of its text.
constexpr std::size_t kLineLength = 30;

// Breaks a sentence into lines of at most kLineLength characters between
// words, and a word longer than a line (a file's path) after a slash.
std::string Wrapped(const std::string& sentence) {
  std::string text, line;
  const auto flush = [&] {
    if (line.empty()) return;
    text += (text.empty() ? "" : "\n") + line;
    line.clear();
  };
  std::size_t at = 0;
  while (at < sentence.size()) {
    std::size_t end = sentence.find(' ', at);
    std::string word = sentence.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? sentence.size() : end + 1;
    while (word.size() > kLineLength) {
      const std::size_t slash = word.rfind('/', kLineLength - 1);
      const std::size_t cut = slash == std::string::npos || slash == 0 ? kLineLength : slash + 1;
      flush();
      line = word.substr(0, cut);
      word.erase(0, cut);
    }
    if (!line.empty() && line.size() + 1 + word.size() > kLineLength) flush();
    line += (line.empty() ? "" : " ") + word;
  }
  flush();
  return text;
}

}  // namespace

void DamageNoticeUI::Inject(engine::Container& container) {
  _profileStorage = &container.Resolve<IProfileStorage>();
  _soundManager = &container.Resolve<SoundManagerController>();
}

void DamageNoticeUI::Start() {
  // The load is lazy: whoever starts first loads it, this card included.
  _profileStorage->GetProfile();
  const std::optional<std::string> notice = _profileStorage->TakeDamageNotice();
  if (!notice) return;
  _text->SetText(Wrapped(*notice));
  _panel->SetActive(true);
}

void DamageNoticeUI::CloseButton() {
  _soundManager->ClickSound();
  _panel->SetActive(false);
}
