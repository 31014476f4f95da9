#include "platform/posix/StoreText.h"

#include <bit>
#include <charconv>
#include <cstring>

#include <nlohmann/json.hpp>
#include <xxhash.h>

#include "platform/posix/Utf8.h"

namespace platform {
namespace {

constexpr std::string_view HeaderStart = R"({"#":"save )";
constexpr std::string_view CheckWord = " xxh3 ";
// Slots written before XXH3 came still read, by their own checksum.
constexpr std::string_view OldCheckWord = " check ";

// XXH3, 64 bits: well studied, and a fraction of a microsecond for a save,
// which is checked on every write. It guards against torn writes, not
// against anyone forging a file.
std::uint64_t Checksum(std::string_view text) { return XXH3_64bits(text.data(), text.size()); }

// FNV-1a over 64-bit little-endian words, the slots' checksum before: it
// misses some pairs of flipped bits (the top bits of bytes 7 and 15).
std::uint64_t OldChecksum(std::string_view text) {
  constexpr std::uint64_t prime = 0x100000001b3ULL;
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + at, 8);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    hash = (hash ^ word) * prime;
  }
  for (; at < text.size(); ++at) hash = (hash ^ static_cast<unsigned char>(text[at])) * prime;
  return hash ^ (hash >> 29);
}

std::string Hex(std::uint64_t value) {
  char digits[16];
  for (int i = 15; i >= 0; --i, value >>= 4) digits[i] = "0123456789abcdef"[value & 0xF];
  return std::string(digits, 16);
}

template <typename Number>
bool ParseNumber(std::string_view text, Number& value, int base) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  return error == std::errc() && end == text.data() + text.size();
}

struct Framing {
  std::uint64_t save = 0;
  std::optional<std::uint64_t> check;
  bool oldCheck = false;  // the checksum is OldChecksum's
  std::string_view body;
};

// The save number and checksum of a text that opens with the store's own
// member; nothing for one that does not (or whose member is not ours).
std::optional<Framing> ReadFraming(std::string_view text) {
  if (!text.starts_with(HeaderStart)) return std::nullopt;
  const std::size_t close = text.find('"', HeaderStart.size());
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view words = text.substr(HeaderStart.size(), close - HeaderStart.size());
  Framing framing;
  std::size_t check = words.find(CheckWord);
  if (check == std::string_view::npos && (check = words.find(OldCheckWord)) != std::string_view::npos)
    framing.oldCheck = true;
  if (check != std::string_view::npos) {
    std::uint64_t value = 0;
    const std::size_t word = (framing.oldCheck ? OldCheckWord : CheckWord).size();
    if (!ParseNumber(words.substr(check + word), value, 16)) return std::nullopt;
    framing.check = value;
    words = words.substr(0, check);
  }
  if (!ParseNumber(words, framing.save, 10)) return std::nullopt;
  framing.body = text.substr(close + 1);
  // Slots are padded with spaces when a save is shorter than the one before.
  const std::size_t last = framing.body.find_last_not_of(" \t\r\n");
  framing.body = framing.body.substr(0, last == std::string_view::npos ? 0 : last + 1);
  return framing;
}

bool HasReplacement(const std::string& text) { return text.find(Utf8::Replacement) != std::string::npos; }

}  // namespace

std::string StoreText::Header(std::uint64_t save, std::optional<std::string_view> checkedBody) {
  std::string header(HeaderStart);
  header += std::to_string(save);
  if (checkedBody) {
    header += CheckWord;
    header += Hex(Checksum(*checkedBody));
  }
  header += '"';
  return header;
}

std::optional<StoreText::Content> StoreText::Read(std::string text, bool checked) {
  const std::optional<Framing> framing = ReadFraming(text);
  if (checked &&
      (!framing || !framing->check || *framing->check != (framing->oldCheck ? OldChecksum : Checksum)(framing->body)))
    return std::nullopt;
  Content content;
  if (framing) content.save = framing->save;

  const bool repaired = Utf8::Repair(text);
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  if (!document.is_object()) return std::nullopt;
  for (const auto& [key, value] : document.items()) {
    if (key == OwnKey) continue;
    std::string stored = value.is_string() ? value.get<std::string>() : value.dump();
    if (repaired && (HasReplacement(key) || HasReplacement(stored))) content.notUtf8.push_back(key);
    (value.is_string() ? content.strings : content.others)[key] = std::move(stored);
  }
  return content;
}

}  // namespace platform
