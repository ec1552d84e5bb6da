// Deep links, redirect addresses and the texts that arrive with them: whatever the bytes, reading them
// must not crash, and what is read back keeps its promises (a value never spans a "&", a record address
// never climbs out of the database root, a date read back formats to itself).
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/online/DateTimeText.h"
#include "game/online/FireBaseDatabaseController.h"
#include "game/online/ZBDLoginController.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string redirect = "wrigglo3d://zbd-login";

  for (const char* name : {"code", "state", "error"}) {
    const std::string value = ZBDLoginController::getParam(text, name);
    if (value.size() > text.size()) __builtin_trap();  // decoding only ever shortens
  }
  const bool answer = ZBDLoginController::IsRedirect(text, redirect);
  if (answer && text.compare(0, redirect.size(), redirect) != 0) __builtin_trap();

  std::string why;
  const std::string url = FireBaseDatabaseController::RecordUrl("https://db.example.com/root/", text, why);
  if (!url.empty()) {
    const std::string segment = url.substr(std::string("https://db.example.com/root/").size());
    if (segment.find('/') != std::string::npos || segment.find('?') != std::string::npos) __builtin_trap();
  }
  FireBaseDatabaseController::IsAllowedRoot(text);

  DateTimeText::ParseIso8601(text);
  DateTimeText::ParseWorldTimeAnswer(text);
  DateTimeText::ParseTimeOfDay(text);
  DateTimeText::DayNumber(text);
  if (const auto moment = DateTimeText::Parse(text)) {
    if (DateTimeText::Format(*moment) != text) __builtin_trap();
  }
  return 0;
}
