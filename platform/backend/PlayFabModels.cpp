/*
 * Turns request records into JSON bodies and reads the "data" object of an answer back into result
 * records. Writing goes through the ToJson overloads, which use an ordered JSON type so that keys
 * keep the order they were put in. Reading starts in a FromJson overload, which makes a Reader and
 * hands each field to Required or Optional; those pick the Convert overload by the field's C++
 * type, and nested records and lists recurse through the same helpers. The Reader is the shared
 * state of one read: it keeps the first fault with its path, and its text is what FromJson
 * returns, empty meaning success. Reading goes on past a faulty field, so after a failure the
 * result may be partly filled and should be dropped.
 */
#include "platform/backend/PlayFabModels.h"

#include <charconv>

#include "platform/backend/PlayFabModels_local.h"
#include "platform/net/Json.h"

namespace wr::backend {

namespace {
// Reads fixed positions, then an optional fraction and an optional Z. The text must be used up
// completely, so an offset such as "+02:00" gives no value; a text without Z is read as UTC too.
std::optional<DateTime> ParseDateTime(std::string_view text) {
  // YYYY-MM-DDTHH:MM:SS[.fffffff][Z]
  auto number = [&](size_t at, size_t len, int& out) {
    // Takes exactly len digits at a fixed place. The bounds test makes it usable before the total
    // length is known, and the digit test keeps out signs and blanks, so from_chars cannot fail on
    // these two- and four-digit fields.
    if (at + len > text.size()) return false;
    for (size_t i = at; i < at + len; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
    }
    std::from_chars(text.data() + at, text.data() + at + len, out);
    return true;
  };
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // The order matters: the size test must come before text[4], since the separators are indexed
  // without a bounds check of their own.
  if (!number(0, 4, year) || text.size() < 19 || text[4] != '-' || !number(5, 2, month) || text[7] != '-' ||
      !number(8, 2, day) || (text[10] != 'T' && text[10] != ' ') || !number(11, 2, hour) || text[13] != ':' ||
      !number(14, 2, minute) || text[16] != ':' || !number(17, 2, second)) {
    return std::nullopt;
  }
  size_t at = 19;
  int millis = 0;
  if (at < text.size() && text[at] == '.') {
    ++at;
    size_t digits = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
      // Digits after the third are counted but dropped, so the fraction is cut, not rounded:
      // ".1239" gives 123 ms.
      if (digits < 3) millis = millis * 10 + (text[at] - '0');
      ++digits;
      ++at;
    }
    // A dot needs one to seven digits after it; "30." and an eight-digit fraction are both
    // refused.
    if (digits == 0 || digits > 7) return std::nullopt;
    // Scales short fractions up to milliseconds: ".5" leaves millis at 5 with one digit read, and
    // two rounds make it 500.
    for (size_t d = digits; d < 3; ++d) millis *= 10;
  }
  if (at < text.size() && text[at] == 'Z') ++at;
  if (at != text.size()) return std::nullopt;

  using namespace std::chrono;
  const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                            std::chrono::day(static_cast<unsigned>(day))};
  // Without the ok() test a day past the end of its month would roll over in sys_days, turning
  // 2023-02-30 into 2 March. A leap second (":60") is refused as well.
  if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return sys_days(date) + hours(hour) + minutes(minute) + seconds(second) + milliseconds(millis);
}
}  // namespace

namespace detail {
namespace {

using json = nlohmann::json;
using ojson = nlohmann::ordered_json;

// ---- Reading

// Remembers the first fault; later ones are not reported.
struct Reader {
  // Path and fault in one text, such as "data.Leaderboard[2].StatValue is missing". Empty means no
  // fault so far, and the record readers use that as their success test.
  std::string error;
  // Returns false in every case, so a caller can report and leave in one statement.
  bool Fail(const std::string& path, const char* what) {
    if (error.empty()) error = path + " " + what;
    return false;
  }
};

// One overload per field type. Since out is a non-const reference, no conversion can step in: a
// model field of a type without an overload here, or a list or map of one, does not compile.
bool Convert(const json& v, std::string& out, Reader& r, const std::string& path);
bool Convert(const json& v, bool& out, Reader& r, const std::string& path);
bool Convert(const json& v, int32_t& out, Reader& r, const std::string& path);
bool Convert(const json& v, uint32_t& out, Reader& r, const std::string& path);
bool Convert(const json& v, double& out, Reader& r, const std::string& path);
bool Convert(const json& v, DateTime& out, Reader& r, const std::string& path);
bool Convert(const json& v, json& out, Reader& r, const std::string& path);
bool Convert(const json& v, UserTitleInfo& out, Reader& r, const std::string& path);
bool Convert(const json& v, UserAccountInfo& out, Reader& r, const std::string& path);
bool Convert(const json& v, PlayerProfileModel& out, Reader& r, const std::string& path);
bool Convert(const json& v, StatisticValue& out, Reader& r, const std::string& path);
bool Convert(const json& v, ItemInstance& out, Reader& r, const std::string& path);
bool Convert(const json& v, EntityKey& out, Reader& r, const std::string& path);
bool Convert(const json& v, EntityTokenResponse& out, Reader& r, const std::string& path);
bool Convert(const json& v, GetPlayerCombinedInfoResultPayload& out, Reader& r, const std::string& path);
bool Convert(const json& v, LogStatement& out, Reader& r, const std::string& path);
bool Convert(const json& v, ScriptExecutionError& out, Reader& r, const std::string& path);
bool Convert(const json& v, PlayerLeaderboardEntry& out, Reader& r, const std::string& path);

// Stops at the first bad element, leaving the ones before it in out. Elements do not pass through
// Member, so a null in a list of records is a fault, whereas a null field merely counts as absent.
template <typename T>
bool Convert(const json& v, std::vector<T>& out, Reader& r, const std::string& path) {
  if (!v.is_array()) return r.Fail(path, "is not a list");
  out.clear();
  for (size_t i = 0; i < v.size(); ++i) {
    T item{};
    if (!Convert(v[i], item, r, path + "[" + std::to_string(i) + "]")) return false;
    out.push_back(std::move(item));
  }
  return true;
}

// As with lists, a null value is a fault for the text and integer maps read here. The key becomes
// part of the path, as in "data.VirtualCurrency.PT".
template <typename T>
bool Convert(const json& v, std::map<std::string, T>& out, Reader& r, const std::string& path) {
  if (!v.is_object()) return r.Fail(path, "is not an object");
  out.clear();
  for (const auto& [key, value] : v.items()) {
    T item{};
    if (!Convert(value, item, r, path + "." + key)) return false;
    out.emplace(key, std::move(item));
  }
  return true;
}

// Treats an absent key and an explicit null alike, both as nullptr. The pointer leads into object
// and is good only while that object lives unchanged.
const json* Member(const json& object, const char* key) {
  const auto it = object.find(key);
  return it == object.end() || it->is_null() ? nullptr : &*it;
}

// The result of Convert can be ignored because the Reader already holds the fault. A null counts
// as missing.
template <typename T>
void Required(Reader& r, const json& object, const char* key, T& out, const std::string& path) {
  if (const json* v = Member(object, key)) {
    Convert(*v, out, r, path + "." + key);
  } else {
    r.Fail(path + "." + key, "is missing");
  }
}

// Absent or null keeps the default; present with the wrong kind is a fault.
template <typename T>
void Optional(Reader& r, const json& object, const char* key, T& out, const std::string& path) {
  if (const json* v = Member(object, key)) Convert(*v, out, r, path + "." + key);
}

// Preferred over the general form for std::optional fields. The value is built aside and moved in
// only when it converts, so a faulty field never leaves a half-read record in out. An absent field
// leaves out untouched, so callers should pass a fresh result.
template <typename T>
void Optional(Reader& r, const json& object, const char* key, std::optional<T>& out,
              const std::string& path) {
  if (const json* v = Member(object, key)) {
    T value{};
    if (Convert(*v, value, r, path + "." + key)) out = std::move(value);
  }
}

bool Convert(const json& v, std::string& out, Reader& r, const std::string& path) {
  if (!v.is_string()) return r.Fail(path, "is not a text");
  out = v.get<std::string>();
  return true;
}

bool Convert(const json& v, bool& out, Reader& r, const std::string& path) {
  if (!v.is_boolean()) return r.Fail(path, "is not a flag");
  out = v.get<bool>();
  return true;
}

// Refuses values outside the 32-bit range instead of wrapping them.
bool Convert(const json& v, int32_t& out, Reader& r, const std::string& path) {
  const auto i = net::ToInt32(v);
  if (!i) return r.Fail(path, "is not a 32-bit integer");
  out = *i;
  return true;
}

// Goes through 64 bits so that the upper half of the range fits: 4294967295 is kept, while -1 and
// 4294967296 are refused before the cast could wrap them.
bool Convert(const json& v, uint32_t& out, Reader& r, const std::string& path) {
  const auto i = net::ToInt64(v);
  if (!i || *i < 0 || *i > int64_t{UINT32_MAX}) return r.Fail(path, "is not an unsigned 32-bit integer");
  out = static_cast<uint32_t>(*i);
  return true;
}

// Whole numbers pass too, so a time sent as 0 rather than 0.0 is fine.
bool Convert(const json& v, double& out, Reader& r, const std::string& path) {
  if (!v.is_number()) return r.Fail(path, "is not a number");
  out = v.get<double>();
  return true;
}

// A value that is not a text and a text that does not parse end in the same fault.
bool Convert(const json& v, DateTime& out, Reader& r, const std::string& path) {
  const auto t = v.is_string() ? ParseDateTime(v.get_ref<const std::string&>()) : std::nullopt;
  if (!t) return r.Fail(path, "is not a date-time");
  out = *t;
  return true;
}

// Takes any kind of value, for fields whose shape the script decides. The copy is a plain json,
// which sorts object keys, so the order on the wire is not kept.
bool Convert(const json& v, json& out, Reader&, const std::string&) {
  out = v;
  return true;
}

// Each record reader asks this first. Member finds nothing in a value that is not an object, so
// without the test a record made up of optional fields would accept a text or a number as an empty
// record.
bool IsObject(const json& v, Reader& r, const std::string& path) {
  return v.is_object() || r.Fail(path, "is not an object");
}

// This and the record readers below return whether the whole read is still free of faults, not
// just this record. After an earlier fault elsewhere a sound record therefore returns false too,
// which does no harm because the result is refused anyway.
bool Convert(const json& v, UserTitleInfo& out, Reader& r, const std::string& path) {
  if (!IsObject(v, r, path)) return false;
  Optional(r, v, "DisplayName", out.DisplayName, path);
  Optional(r, v, "Origination", out.Origination, path);
  Optional(r, v, "Created", out.Created, path);
  Optional(r, v, "LastLogin", out.LastLogin, path);
  Optional(r, v, "FirstLogin", out.FirstLogin, path);
  Optional(r, v, "isBanned", out.isBanned, path);
  Optional(r, v, "AvatarUrl", out.AvatarUrl, path);
  return r.error.empty();
}

bool Convert(const json& v, UserAccountInfo& out, Reader& r, const std::string& path) {
  if (!IsObject(v, r, path)) return false;
  Optional(r, v, "PlayFabId", out.PlayFabId, path);
  Optional(r, v, "Created", out.Created, path);
  Optional(r, v, "Username", out.Username, path);
  Optional(r, v, "TitleInfo", out.TitleInfo, path);
  // The nested object is flattened into the one field the model keeps. Without it CustomId stays
  // empty; if it is there but not an object, that is a fault.
  if (const json* custom = Member(v, "CustomIdInfo")) {
    if (IsObject(*custom, r, path + ".CustomIdInfo")) {
      Optional(r, *custom, "CustomId", out.CustomId, path + ".CustomIdInfo");
    }
  }
  return r.error.empty();
}

bool Convert(const json& v, PlayerProfileModel& out, Reader& r, const std::string& path) {
  if (!IsObject(v, r, path)) return false;
  Optional(r, v, "PlayerId", out.PlayerId, path);
  Optional(r, v, "DisplayName", out.DisplayName, path);
  Optional(r, v, "TitleId", out.TitleId, path);
  Optional(r, v, "AvatarUrl", out.AvatarUrl, path);
  Optional(r, v, "Created", out.Created, path);
  Optional(r, v, "LastLogin", out.LastLogin, path);
  return r.error.empty();
}

// A missing Value or Version is no fault here and reads as 0, unlike in a leaderboard entry.
bool Convert(const json& v, StatisticValue& out, Reader& r, const std::string& path) {
  if (!IsObject(v, r, path)) return false;
  Optional(r, v, "StatisticName", out.StatisticName, path);
  Optional(r, v, "Value", out.Value, path);
  Optional(r, v, "Version", out.Version, path);
  return r.error.empty();
}

bool Convert(const json& v, ItemInstance& out, Reader& r, const std::string& path) {
  if (!IsObject(v, r, path)) return false;
  Optional(r, v, "ItemId", out.ItemId, path);
  Optional(r, v, "ItemInstanceId", out.ItemInstanceId, path);
  Optional(r, v, "ItemClass", out.ItemClass, path);
  Optional(r, v, "CatalogVersion", out.CatalogVersion, path);
  Optional(r, v, "DisplayName", out.DisplayName, path);
  Optional(r, v, "PurchaseDate", out.PurchaseDate, path);
  Optional(r, v, "Expiration", out.Expiration, path);
  // Optional in the model as well, so an item without a use count can be told from one with 0 uses
  // left.
  Optional(r, v, "RemainingUses", out.RemainingUses, path);
  Optional(r, v, "UnitCurrency", out.UnitCurrency, path);
  Optional(r, v, "UnitPrice", out.UnitPrice, path);
  Optional(r, v, "CustomData", out.CustomData, path);
  return r.error.empty();
}

bool Convert(const json& v, EntityKey& out, Reader& r, const std::string& path) {
  if (!IsObject(v, r, path)) return false;
  // An entity that is present must have its id. As faults travel up, a login whose optional Entity
  // lacks one fails with "data.EntityToken.Entity.Id is missing".
  Required(r, v, "Id", out.Id, path);
  Optional(r, v, "Type", out.Type, path);
  return r.error.empty();
}

bool Convert(const json& v, EntityTokenResponse& out, Reader& r, const std::string& path) {
  if (!IsObject(v, r, path)) return false;
  Optional(r, v, "EntityToken", out.EntityToken, path);
  Optional(r, v, "TokenExpiration", out.TokenExpiration, path);
  Optional(r, v, "Entity", out.Entity, path);
  return r.error.empty();
}

bool Convert(const json& v, GetPlayerCombinedInfoResultPayload& out, Reader& r, const std::string& path) {
  if (!IsObject(v, r, path)) return false;
  Optional(r, v, "AccountInfo", out.AccountInfo, path);
  Optional(r, v, "UserVirtualCurrency", out.UserVirtualCurrency, path);
  Optional(r, v, "UserInventory", out.UserInventory, path);
  Optional(r, v, "PlayerProfile", out.PlayerProfile, path);
  Optional(r, v, "PlayerStatistics", out.PlayerStatistics, path);
  Optional(r, v, "TitleData", out.TitleData, path);
  return r.error.empty();
}

bool Convert(const json& v, LogStatement& out, Reader& r, const std::string& path) {
  if (!IsObject(v, r, path)) return false;
  Optional(r, v, "Level", out.Level, path);
  Optional(r, v, "Message", out.Message, path);
  Optional(r, v, "Data", out.Data, path);
  return r.error.empty();
}

bool Convert(const json& v, ScriptExecutionError& out, Reader& r, const std::string& path) {
  if (!IsObject(v, r, path)) return false;
  Optional(r, v, "Error", out.Error, path);
  Optional(r, v, "Message", out.Message, path);
  Optional(r, v, "StackTrace", out.StackTrace, path);
  return r.error.empty();
}

bool Convert(const json& v, PlayerLeaderboardEntry& out, Reader& r, const std::string& path) {
  if (!IsObject(v, r, path)) return false;
  Optional(r, v, "PlayFabId", out.PlayFabId, path);
  Optional(r, v, "DisplayName", out.DisplayName, path);
  // Score and position are required because their default 0 is also a real value: a missing
  // position would otherwise show the player at the top.
  Required(r, v, "StatValue", out.StatValue, path);
  Required(r, v, "Position", out.Position, path);
  Optional(r, v, "Profile", out.Profile, path);
  return r.error.empty();
}

// A template because the two leaderboard results share field names but no base type. An absent
// list is an empty board, not a fault.
template <typename Result>
std::string ReadLeaderboard(const json& data, Result& out) {
  Reader r;
  const std::string path = "data";
  if (!IsObject(data, r, path)) return r.error;
  Optional(r, data, "Leaderboard", out.Leaderboard, path);
  Optional(r, data, "Version", out.Version, path);
  Optional(r, data, "NextReset", out.NextReset, path);
  return r.error;
}

// ---- Writing

ojson ToJson(const PlayerProfileViewConstraints& c) {
  return ojson{{"ShowAvatarUrl", c.ShowAvatarUrl},
               {"ShowCreated", c.ShowCreated},
               {"ShowDisplayName", c.ShowDisplayName},
               {"ShowLastLogin", c.ShowLastLogin},
               {"ShowStatistics", c.ShowStatistics}};
}

ojson ToJson(const GetPlayerCombinedInfoRequestParams& p) {
  // The title's schema marks all ten flags as required, so each is sent even when false.
  ojson out{{"GetCharacterInventories", p.GetCharacterInventories},
            {"GetCharacterList", p.GetCharacterList},
            {"GetPlayerProfile", p.GetPlayerProfile},
            {"GetPlayerStatistics", p.GetPlayerStatistics},
            {"GetTitleData", p.GetTitleData},
            {"GetUserAccountInfo", p.GetUserAccountInfo},
            {"GetUserData", p.GetUserData},
            {"GetUserInventory", p.GetUserInventory},
            {"GetUserReadOnlyData", p.GetUserReadOnlyData},
            {"GetUserVirtualCurrency", p.GetUserVirtualCurrency}};
  // An empty list is left out rather than sent as [].
  if (!p.PlayerStatisticNames.empty()) out["PlayerStatisticNames"] = p.PlayerStatisticNames;
  if (p.ProfileConstraints) out["ProfileConstraints"] = ToJson(*p.ProfileConstraints);
  return out;
}

// Empty stands for "not set", so an empty text can never be sent through this helper.
void PutIfSet(ojson& out, const char* key, const std::string& value) {
  if (!value.empty()) out[key] = value;
}

}  // namespace

// A title id in the request wins over the configured one passed in as titleId.
ojson ToJson(const LoginWithCustomIDRequest& request, const std::string& titleId) {
  ojson out{{"TitleId", request.TitleId.empty() ? titleId : request.TitleId},
            {"CustomId", request.CustomId},
            {"CreateAccount", request.CreateAccount}};
  if (request.InfoRequestParameters) out["InfoRequestParameters"] = ToJson(*request.InfoRequestParameters);
  return out;
}

ojson ToJson(const GetAccountInfoRequest& request) {
  // Starts as an object on purpose: a default-made value is null, and a request with no field set
  // would then be sent as null instead of {}.
  ojson out = ojson::object();
  PutIfSet(out, "PlayFabId", request.PlayFabId);
  PutIfSet(out, "Username", request.Username);
  PutIfSet(out, "Email", request.Email);
  PutIfSet(out, "TitleDisplayName", request.TitleDisplayName);
  return out;
}

ojson ToJson(const UpdateUserTitleDisplayNameRequest& request) {
  // The doubled braces make an object with one pair; a single pair of braces would give a
  // two-element array.
  return ojson{{"DisplayName", request.DisplayName}};
}

ojson ToJson(const ExecuteCloudScriptRequest& request) {
  ojson out{{"FunctionName", request.FunctionName}};
  // Copied into the body first, so the id below is added to the copy and the caller's parameter
  // stays as it was.
  if (request.FunctionParameter) out["FunctionParameter"] = *request.FunctionParameter;
  // A parameter that is not an object has no place for the id; such a call goes without one.
  if (!request.CallId.empty()) {
    if (!request.FunctionParameter || request.FunctionParameter->is_null()) {
      out["FunctionParameter"] = ojson{{"callId", request.CallId}};
    } else if (out["FunctionParameter"].is_object() && !out["FunctionParameter"].contains("callId")) {
      out["FunctionParameter"]["callId"] = request.CallId;
    }
  }
  // Tests whether a value is set, not the flag itself, so an explicit false is sent.
  if (request.GeneratePlayStreamEvent) out["GeneratePlayStreamEvent"] = *request.GeneratePlayStreamEvent;
  PutIfSet(out, "RevisionSelection", request.RevisionSelection);
  // Not tied to RevisionSelection here; a caller that wants a given revision sets both.
  if (request.SpecificRevision) out["SpecificRevision"] = *request.SpecificRevision;
  return out;
}

ojson ToJson(const UpdatePlayerStatisticsRequest& request) {
  // Made as an array so that a request without updates still sends "Statistics":[] and not null.
  // Entries keep their order, and repeated names are not merged.
  ojson list = ojson::array();
  for (const StatisticUpdate& s : request.Statistics) {
    ojson entry{{"StatisticName", s.StatisticName}, {"Value", s.Value}};
    if (s.Version) entry["Version"] = *s.Version;
    list.push_back(std::move(entry));
  }
  return ojson{{"Statistics", std::move(list)}};
}

ojson ToJson(const GetLeaderboardRequest& request) {
  ojson out{{"StatisticName", request.StatisticName}, {"StartPosition", request.StartPosition}};
  if (request.MaxResultsCount) out["MaxResultsCount"] = *request.MaxResultsCount;
  if (request.ProfileConstraints) out["ProfileConstraints"] = ToJson(*request.ProfileConstraints);
  if (request.Version) {
    // The flag and the number go together or not at all. Testing the optional rather than the
    // number lets version 0 be asked for.
    out["UseSpecificVersion"] = true;
    out["Version"] = *request.Version;
  }
  return out;
}

ojson ToJson(const GetLeaderboardAroundPlayerRequest& request) {
  ojson out{{"StatisticName", request.StatisticName}};
  if (request.MaxResultsCount) out["MaxResultsCount"] = *request.MaxResultsCount;
  PutIfSet(out, "PlayFabId", request.PlayFabId);
  if (request.ProfileConstraints) out["ProfileConstraints"] = ToJson(*request.ProfileConstraints);
  if (request.Version) {
    out["UseSpecificVersion"] = true;
    out["Version"] = *request.Version;
  }
  return out;
}

// The call has no parameters but still gets a JSON object as its body.
ojson ToJson(const GetUserInventoryRequest&) {
  return ojson::object();
}

std::string FromJson(const json& data, LoginResult& out) {
  Reader r;
  const std::string path = "data";
  if (!IsObject(data, r, path)) return r.error;
  Required(r, data, "PlayFabId", out.PlayFabId, path);
  Required(r, data, "SessionTicket", out.SessionTicket, path);
  Required(r, data, "NewlyCreated", out.NewlyCreated, path);
  Optional(r, data, "LastLoginTime", out.LastLoginTime, path);
  Optional(r, data, "EntityToken", out.EntityToken, path);
  Optional(r, data, "InfoResultPayload", out.InfoResultPayload, path);
  // Required accepts "" as a text, so the ticket needs this second look: a login without a usable
  // ticket must not count as a success.
  if (r.error.empty() && out.SessionTicket.empty()) r.Fail(path + ".SessionTicket", "is empty");
  return r.error;
}

std::string FromJson(const json& data, GetAccountInfoResult& out) {
  Reader r;
  if (!IsObject(data, r, "data")) return r.error;
  // An answer without AccountInfo still reads as a success, so the caller has to test the optional
  // before using it.
  Optional(r, data, "AccountInfo", out.AccountInfo, "data");
  return r.error;
}

std::string FromJson(const json& data, UpdateUserTitleDisplayNameResult& out) {
  Reader r;
  if (!IsObject(data, r, "data")) return r.error;
  Optional(r, data, "DisplayName", out.DisplayName, "data");
  return r.error;
}

std::string FromJson(const json& data, ExecuteCloudScriptResult& out) {
  Reader r;
  const std::string path = "data";
  if (!IsObject(data, r, path)) return r.error;
  Optional(r, data, "FunctionName", out.FunctionName, path);
  Optional(r, data, "Revision", out.Revision, path);
  Optional(r, data, "FunctionResult", out.FunctionResult, path);
  Optional(r, data, "FunctionResultTooLarge", out.FunctionResultTooLarge, path);
  Optional(r, data, "Logs", out.Logs, path);
  Optional(r, data, "LogsTooLarge", out.LogsTooLarge, path);
  Optional(r, data, "ExecutionTimeSeconds", out.ExecutionTimeSeconds, path);
  Optional(r, data, "ProcessorTimeSeconds", out.ProcessorTimeSeconds, path);
  Optional(r, data, "MemoryConsumedBytes", out.MemoryConsumedBytes, path);
  Optional(r, data, "APIRequestsIssued", out.APIRequestsIssued, path);
  Optional(r, data, "HttpRequestsIssued", out.HttpRequestsIssued, path);
  // A script's own failure is data, not a reading fault: the returned text stays empty, and the
  // caller must look at out.Error to learn that the script threw.
  Optional(r, data, "Error", out.Error, path);
  return r.error;
}

// Nothing is read from the answer; only its being an object is checked.
std::string FromJson(const json& data, UpdatePlayerStatisticsResult&) {
  Reader r;
  IsObject(data, r, "data");
  return r.error;
}

std::string FromJson(const json& data, GetLeaderboardResult& out) {
  return ReadLeaderboard(data, out);
}

std::string FromJson(const json& data, GetLeaderboardAroundPlayerResult& out) {
  return ReadLeaderboard(data, out);
}

// Absent lists leave the inventory and the balances empty, which a caller cannot tell from a
// player who owns nothing.
std::string FromJson(const json& data, GetUserInventoryResult& out) {
  Reader r;
  const std::string path = "data";
  if (!IsObject(data, r, path)) return r.error;
  Optional(r, data, "Inventory", out.Inventory, path);
  Optional(r, data, "VirtualCurrency", out.VirtualCurrency, path);
  return r.error;
}

}  // namespace detail
}  // namespace wr::backend
