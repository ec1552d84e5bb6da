#pragma once
// Records a linked player's payment-service identity in the online database (a realtime database's
// REST interface): PUT <root><gamer tag>.json with {"GamerTag", "Email"}. The gamer tag is escaped as
// one path segment, an empty or oversized one posts nothing (a PUT to the root would replace the whole
// database), and the record only travels over https, or plain http to this machine (the local title
// server's "/db/"). The answer is not examined.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class FireBaseDatabaseController : public wr::Component {
 public:
  static inline wr::Ref<FireBaseDatabaseController> instance;

  // The database root, ending in "/"; empty takes the setting "services.databaseRoot".
  std::string databaseUrl;

  void Start() override;
  void PostToDatabase();

  // The address a record of `gamerTag` is put to; empty (with the reason in `why`) when none may be.
  static std::string RecordUrl(const std::string& root, const std::string& gamerTag, std::string& why);
  // https anywhere, http only to a loopback host.
  static bool IsAllowedRoot(const std::string& root);
  static constexpr size_t kMaxTagBytes = 256;
};
