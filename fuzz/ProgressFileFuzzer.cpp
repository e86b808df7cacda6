// Feeds every input to the progress-file read path twice: as the file's bytes, and as a plain
// text that goes through a save and a load. Random bytes rarely survive Base64, AES and UTF-8,
// so the second use is what reaches the JSON parser with arbitrary text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ErrorLine.h"
#include "Scripts/Manager/PlayerPrefsDataObject.h"
#include "engine/assets/JsonRecord.h"
#include "engine/platform/ProgressCipher.h"

namespace {

const engine::CipherSettings& Settings() {
  static const engine::CipherSettings settings = engine::CipherSettings::Current();
  return settings;
}

// The record the game would load from this text, written back as a save would write it.
void Parse(const std::string& text) {
  std::string error;
  const auto record = PlayerPrefsDataObject::Parse(text, error);
  if (!record) return fuzz::CheckErrorLine(error);
  (void)engine::JsonRecord::Write(*record);
}

void ReadAsFile(std::string_view bytes) {
  std::string error;
  const auto text = engine::ProgressCipher::Decipher(bytes, Settings(), error);
  if (!text) return fuzz::CheckErrorLine(error);
  Parse(*text);
}

void SaveAndLoad(std::string_view plainText) {
  std::string error;
  const auto file = engine::ProgressCipher::Encipher(plainText, Settings(), error);
  if (!file) {
    if (!plainText.empty()) std::abort();
    return;
  }
  const auto text = engine::ProgressCipher::Decipher(*file, Settings(), error);
  // What was enciphered must come back, less the trailing zeros the padding cannot tell apart;
  // only text that is not UTF-8, or that holds a zero before its end (the JSON would stop
  // there), may fail to load.
  const std::string_view kept = plainText.substr(0, plainText.find_last_not_of('\0') + 1);
  const bool zeroInside = kept.find('\0') != std::string_view::npos;
  if (!text) {
    const bool why = error.find("UTF-8") != std::string::npos ||
                     (zeroInside && error.find("zero byte") != std::string::npos);
    if (!why) std::abort();
    return;
  }
  if (zeroInside || *text != kept) std::abort();
  Parse(*text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ReadAsFile(bytes);
  SaveAndLoad(bytes);
  return 0;
}
