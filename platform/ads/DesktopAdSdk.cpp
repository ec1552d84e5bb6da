/*
 * Simulates an ad network on the desktop, drawing its ads with the engine's own UI. LoadAd marks a
 * slot as loading; Update, run by Pump, times the answer and makes the slot ready or idle again.
 * ShowAd takes a ready slot and builds the overlay, and CloseAd removes it and frees the slot. One
 * full-screen ad is shown at a time, while the banner keeps its own state beside the slots. Events
 * are posted after the state has changed, so a handler can load or show again at once.
 */
#include "platform/ads/DesktopAdSdk.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Config.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace wr::ads {

namespace {

constexpr const char* kNetwork = "Desktop";
const Color kNavy{0.114f, 0.145f, 0.251f, 1};
const Color kYellow{1.0f, 0.824f, 0.247f, 1};
const Color kCoral{1.0f, 0.42f, 0.42f, 1};
const Color kBlue{0.227f, 0.525f, 1.0f, 1};
const Color kGreen{0.239f, 0.863f, 0.518f, 1};

// A UI box under `parent`, anchored at `anchor` (both corners), `size` canvas units, `pos` from the anchor.
GameObject* Box(Engine& e, Transform* parent, const char* name, Vector2 anchor, Vector2 size, Vector2 pos) {
  GameObject* go = e.CreateGameObject(name, parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = anchor;
  rt->sizeDelta = size;
  rt->set_anchoredPosition(pos);
  return go;
}

GameObject* Stretched(Engine& e, Transform* parent, const char* name) {
  GameObject* go = e.CreateGameObject(name, parent);
  go->AddComponent<RectTransform>()->Stretch();
  return go;
}

// Square boxes stay flat and rounded ones get a 0.2 gradient; callers can override it on the
// returned image, as the overlay's picture does with 0.45.
Image* Fill(GameObject* go, Color color, float radius = 0, float shadow = 0, bool raycast = true) {
  auto* img = go->AddComponent<Image>();
  img->color = color;
  img->cornerRadius = radius;
  img->shadowSize = shadow;
  img->gradient = radius > 0 ? 0.2f : 0;
  img->raycastTarget = raycast;
  return img;
}

Text* Label(Engine& e, Transform* parent, const char* name, const std::string& s, int size, Color color,
            Vector2 box, Vector2 pos, bool bold = false) {
  GameObject* go = Box(e, parent, name, {0.5f, 0.5f}, box, pos);
  auto* t = go->AddComponent<Text>();
  t->text = s;
  t->fontSize = size;
  t->color = color;
  t->bold = bold;
  return t;
}

// The root survives scene loads, so this class has to destroy it. The overlay uses order 1000 and
// the banner 990, which keeps the overlay in front.
GameObject* Root(Engine& e, const char* name, int sortingOrder) {
  GameObject* root = e.CreateGameObject(name);
  root->AddComponent<RectTransform>()->Stretch();
  root->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  e.DontDestroyOnLoad(root);
  return root;
}

const char* KindText(AdFormat f) {
  switch (f) {
    case AdFormat::Rewarded:
      return "Rewarded video";
    case AdFormat::AppOpen:
      return "App open ad";
    default:
      return "Interstitial";
  }
}

}  // namespace

DesktopAdSdk::Options DesktopAdSdk::OptionsFromSettings() {
  Options o;
  double delay = Config::GetDouble("ads.loadDelay", o.loadDelay);
  double fill = Config::GetDouble("ads.fillRate", o.fillRate);
  // Written as a negated range so that NaN, which fails both comparisons, also falls back to the
  // default.
  if (!(delay >= 0 && delay <= 60)) {
    Log::Warning("ads.loadDelay must be 0..60 seconds; using " + std::to_string(o.loadDelay));
    delay = o.loadDelay;
  }
  if (!(fill >= 0 && fill <= 1)) {
    Log::Warning("ads.fillRate must be 0..1; using " + std::to_string(o.fillRate));
    fill = o.fillRate;
  }
  o.loadDelay = delay;
  o.fillRate = fill;
  return o;
}

// The seed fixes the series of random draws, so a run with the same loads gets the same answers.
DesktopAdSdk::DesktopAdSdk(Options options) : options_(options), rng_(options.seed) {}

DesktopAdSdk::~DesktopAdSdk() {
  for (GameObject* go : {overlay_.get(), banner_.get()}) {
    if (!go || !Engine::Current()) continue;
    go->SetActive(false);  // its buttons point here: nothing may tap them any more
    Destroy(go);
  }
}

void DesktopAdSdk::SetSdkKey(std::string key) {
  sdkKey_ = std::move(key);
  Log::RegisterSecret(sdkKey_);
}

void DesktopAdSdk::InitializeSdk() {
  // A second call is dropped while start-up is pending; one made after it has finished raises the
  // event again.
  if (initializing_) return;
  initializing_ = true;
  Post([this] {
    initialized_ = true;
    initializing_ = false;
    if (sdkKey_.empty()) Log::Warning("Ad SDK (desktop) initialised without an SDK key");
    OnSdkInitialized.Raise();
  });
}

// Every format other than interstitial and rewarded lands in the third slot, so callers must keep
// banners out. FindSlot returns null for them instead.
DesktopAdSdk::Slot& DesktopAdSdk::SlotOf(AdFormat format) {
  return slots_[format == AdFormat::Interstitial ? 0 : format == AdFormat::Rewarded ? 1 : 2];
}

const DesktopAdSdk::Slot* DesktopAdSdk::FindSlot(AdFormat format) const {
  if (format == AdFormat::Banner) return nullptr;
  return &slots_[format == AdFormat::Interstitial ? 0 : format == AdFormat::Rewarded ? 1 : 2];
}

AdInfo DesktopAdSdk::Info(AdFormat format, const std::string& unit, double revenue) const {
  return AdInfo{unit, format, kNetwork, revenue};
}

// The draw lies from 0 up to but not including 1, so a rate of 0 never fills and a rate of 1 does
// every time.
bool DesktopAdSdk::Fills() {
  return std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < options_.fillRate;
}

void DesktopAdSdk::LoadAd(AdFormat format, const std::string& adUnitId) {
  if (format == AdFormat::Banner) {
    Log::Warning("Banners load when they are created");
    return;
  }
  Slot& s = SlotOf(format);
  // A format holds one ad, so a load is dropped while the slot is busy, even for another unit.
  if (s.state != State::Idle) return;
  s.unit = adUnitId;
  s.state = State::Loading;
  s.answerAt = -1;  // timed from the next pump
}

bool DesktopAdSdk::IsAdReady(AdFormat format, const std::string& adUnitId) const {
  const Slot* s = FindSlot(format);
  // The unit must match too: an ad loaded for one unit is not ready for another.
  return s && s->state == State::Ready && s->unit == adUnitId;
}

void DesktopAdSdk::ShowAd(AdFormat format, const std::string& adUnitId) {
  AdInfo info = Info(format, adUnitId);
  const Slot* s = FindSlot(format);
  // The first failing check decides the error: while an ad is on the screen, even a ready one gets
  // -23. A refused show leaves the slot as it was, so a ready ad can be shown later.
  AdError error;
  if (!s)
    error = {-1, "Banners are shown with ShowBanner"};
  else if (isShowing_)
    error = {-23, "Another ad is on the screen"};
  else if (s->state != State::Ready || s->unit != adUnitId)
    error = {-24, "The ad is not ready"};
  else if (!Engine::Current())
    error = {-1, "There is no screen to show the ad on"};
  if (error.code != 0) {
    // Captures copies, because the event runs in a later step of Pump, when these locals are gone.
    Post([this, format, info, error] { events(format).OnAdDisplayFailed.Raise(info, error); });
    return;
  }
  SlotOf(format).state = State::Showing;
  showing_ = format;
  isShowing_ = true;
  shownAt_ = -1;  // the countdown starts with the first frame the overlay is seen
  rewarded_ = false;
  BuildOverlay(format);
  const double revenue = format == AdFormat::Rewarded ? 0.02 : format == AdFormat::AppOpen ? 0.008 : 0.0125;
  // Posted before the revenue event, so handlers hear of the display first.
  Post([this, format, info] { events(format).OnAdDisplayed.Raise(info); });
  Post(
      [this, format, paid = Info(format, adUnitId, revenue)] { events(format).OnAdRevenuePaid.Raise(paid); });
}

// Rewarded and app-open ads can be closed at once; an interstitial has to stay for viewSeconds.
bool DesktopAdSdk::closeEnabled() const {
  return isShowing_ && (showing_ != AdFormat::Interstitial || Elapsed() >= options_.viewSeconds);
}

void DesktopAdSdk::CloseAd() {
  if (!closeEnabled()) return;
  Slot& s = SlotOf(showing_);
  AdInfo info = Info(showing_, s.unit);
  // Idle before the hidden event goes out, so its handler can load the next ad straight away.
  s.state = State::Idle;
  isShowing_ = false;
  if (GameObject* o = overlay_.get()) {
    o->SetActive(false);
    Destroy(o);
  }
  overlay_ = nullptr;
  // The format is copied because showing_ may name another ad by the time the event runs.
  Post([this, format = showing_, info] { events(format).OnAdHidden.Raise(info); });
}

void DesktopAdSdk::ClickAd() {
  if (!isShowing_) return;
  Log::Info("Desktop ad: the advertiser's page would open here");
  Post([this, format = showing_, info = Info(showing_, SlotOf(showing_).unit)] {
    events(format).OnAdClicked.Raise(info);
  });
}

// Starts the load over and replaces an earlier banner. bannerWanted_ is kept, so if a banner was
// wanted before, the new one appears once loaded. Without an engine nothing is drawn, but the load
// is still answered.
void DesktopAdSdk::CreateBanner(const std::string& adUnitId, BannerPosition position, Color background) {
  bannerUnit_ = adUnitId;
  bannerState_ = State::Loading;
  bannerAnswerAt_ = -1;
  bannerPaid_ = false;
  if (GameObject* old = banner_.get(); old && Engine::Current()) Destroy(old);
  banner_ = nullptr;
  if (Engine::Current()) BuildBanner(position, background);
}

void DesktopAdSdk::ShowBanner(const std::string& adUnitId) {
  if (adUnitId != bannerUnit_) return;
  bannerWanted_ = true;
  if (bannerState_ != State::Ready) return;  // shown once it has loaded
  if (GameObject* b = banner_.get()) b->SetActive(true);
  // Revenue is paid once per created banner; hiding and showing it again adds none.
  if (!bannerPaid_) {
    bannerPaid_ = true;
    Post([this, info = Info(AdFormat::Banner, bannerUnit_, 0.001)] { Banner.OnAdRevenuePaid.Raise(info); });
  }
}

void DesktopAdSdk::HideBanner(const std::string& adUnitId) {
  if (adUnitId != bannerUnit_) return;
  // Also cancels a show requested during loading, so the banner stays hidden when the answer
  // comes.
  bannerWanted_ = false;
  if (GameObject* b = banner_.get()) b->SetActive(false);
}

void DesktopAdSdk::ClickBanner() {
  if (bannerState_ != State::Ready) return;
  Post([this, info = Info(AdFormat::Banner, bannerUnit_)] { Banner.OnAdClicked.Raise(info); });
}

void DesktopAdSdk::Update(double t) {
  // Load answers.
  for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen}) {
    Slot& s = SlotOf(f);
    if (s.state != State::Loading) continue;
    // The first pump after the load sets the deadline: with a delay of 2 and a pump at 10, the
    // answer comes at the first pump from 12 on. A delay of 0 is answered in the same pump.
    if (s.answerAt < 0) s.answerAt = t + options_.loadDelay;
    if (t < s.answerAt) continue;
    if (Fills()) {
      s.state = State::Ready;
      Post([this, f, info = Info(f, s.unit)] { events(f).OnAdLoaded.Raise(info); });
    } else {
      // Idle again, so the game can retry, even from the failure handler.
      s.state = State::Idle;
      Post([this, f, unit = s.unit] { events(f).OnAdLoadFailed.Raise(unit, AdError{204, "No fill"}); });
    }
  }
  if (bannerState_ == State::Loading) {
    if (bannerAnswerAt_ < 0) bannerAnswerAt_ = t + options_.loadDelay;
    if (t >= bannerAnswerAt_) {
      if (Fills()) {
        bannerState_ = State::Ready;
        Post([this, info = Info(AdFormat::Banner, bannerUnit_)] { Banner.OnAdLoaded.Raise(info); });
        // Needs the Ready state set above, or ShowBanner would just note the wish. The loaded
        // event is already queued, so it precedes the revenue event.
        if (bannerWanted_) ShowBanner(bannerUnit_);
      } else {
        bannerState_ = State::Idle;
        Post([this, unit = bannerUnit_] { Banner.OnAdLoadFailed.Raise(unit, AdError{204, "No fill"}); });
      }
    }
  }
  // Pump runs Update before the events, so an ad shown by a handler starts counting at the next
  // pump.
  if (isShowing_ && shownAt_ < 0) shownAt_ = t;
  UpdateCountdown();
}

double DesktopAdSdk::Elapsed() const {
  // Stays 0 until the first pump after the show has set the start time.
  return shownAt_ < 0 ? 0 : now() - shownAt_;
}

void DesktopAdSdk::UpdateCountdown() {
  if (!isShowing_) return;
  const double left = options_.viewSeconds - Elapsed();
  const bool over = left <= 0;
  // The reward comes when the viewing time is over, not on closing, so leaving earlier forfeits
  // it. rewarded_ stops later pumps from granting it again.
  if (over && showing_ == AdFormat::Rewarded && !rewarded_) {
    rewarded_ = true;
    Post([this, info = Info(AdFormat::Rewarded, SlotOf(AdFormat::Rewarded).unit)] {
      Rewarded.OnAdReceivedReward.Raise(info, AdReward{"coins", 1});
    });
  }
  if (Text* c = countdown_.get()) {
    // Rounded up, so 3.8 seconds left reads 4 and the count ends at 1 before the final text
    // replaces it.
    const int secs = static_cast<int>(std::ceil(std::max(0.0, left)));
    switch (showing_) {
      case AdFormat::Rewarded:
        c->text = over ? "Reward earned!" : "Reward in " + std::to_string(secs);
        break;
      case AdFormat::Interstitial:
        c->text = over ? "You can close the ad now" : "Close in " + std::to_string(secs);
        break;
      default:
        c->text = "";
        break;
    }
  }
  // CloseAd checks the same condition, so the button's look and its effect agree.
  if (Button* b = closeButton_.get()) b->interactable = closeEnabled();
  if (Text* l = closeLabel_.get()) l->text = showing_ == AdFormat::Rewarded && !over ? "SKIP" : "CLOSE";
}

// Needs a current engine, which ShowAd has checked, and showing_ and isShowing_ already set,
// because UpdateCountdown reads them at the end.
void DesktopAdSdk::BuildOverlay(AdFormat format) {
  Engine& e = *Engine::Current();
  GameObject* root = Root(e, "Advertisement", 1000);
  // Covers the whole screen and takes raycasts, which keeps taps from reaching the game behind the
  // ad.
  Fill(Stretched(e, root->transform(), "Backdrop"), Color{0.03f, 0.04f, 0.08f, 0.96f});
  GameObject* panel = Box(e, root->transform(), "Panel", {0.5f, 0.5f}, {940, 1440}, {0, 0});
  Fill(panel, kNavy, 48, 24);
  Transform* p = panel->transform();
  Label(e, p, "Title", "Advertisement", 76, kYellow, {880, 120}, {0, 610}, true)->outlineWidth = 3;
  Label(e, p, "Kind", KindText(format), 44, Color{1, 1, 1, 0.8f}, {880, 70}, {0, 520});

  GameObject* picture = Box(e, p, "Picture", {0.5f, 0.5f}, {780, 680}, {0, 80});
  Image* art = Fill(picture, format == AdFormat::Rewarded ? kGreen : kBlue, 40, 12);
  art->gradient = 0.45f;
  auto* click = picture->AddComponent<Button>();
  // The button's handlers hold a raw this. Once the SDK is gone this weak pointer has expired, and
  // they return without touching it.
  std::weak_ptr<char> alive = life_;
  click->onClick.AddListener([this, alive] {
    if (!alive.expired()) ClickAd();
  });
  Label(e, picture->transform(), "Headline", "A desktop test ad", 64, Color{1, 1, 1, 1}, {720, 100}, {0, 120},
        true)
      ->outlineWidth = 2;
  Label(e, picture->transform(), "Body", "Tap here to visit the advertiser", 40, Color{1, 1, 1, 0.9f},
        {720, 80}, {0, -20});

  countdown_ = Label(e, p, "Countdown", "", 52, Color{1, 1, 1, 1}, {880, 90}, {0, -390}, true);
  GameObject* close = Box(e, p, "CloseButton", {0.5f, 0.5f}, {460, 140}, {0, -560});
  Fill(close, kCoral, 60, 10);
  closeButton_ = close->AddComponent<Button>();
  closeButton_->onClick.AddListener([this, alive] {
    if (!alive.expired()) CloseAd();
  });
  closeLabel_ = Label(e, close->transform(), "Label", "CLOSE", 56, kNavy, {420, 120}, {0, 0}, true);
  overlay_ = root;
  // Fills in the empty countdown and sets the close button before the next pump, so an
  // interstitial does not open with an active button.
  UpdateCountdown();
}

void DesktopAdSdk::BuildBanner(BannerPosition position, Color background) {
  Engine& e = *Engine::Current();
  GameObject* root = Root(e, "AdBanner", 990);
  const bool bottom = position == BannerPosition::BottomCenter;
  // The strip is 150 units high, so an offset of 75, half of that, puts it flush with the bottom
  // or top edge.
  GameObject* strip = Box(e, root->transform(), "Strip", {0.5f, bottom ? 0.0f : 1.0f}, {1080, 150},
                          {0, bottom ? 75.0f : -75.0f});
  // Takes no raycasts, so taps beside the card pass through to the game.
  Fill(strip, background, 0, 0, false);
  GameObject* card = Box(e, strip->transform(), "Ad", {0.5f, 0.5f}, {960, 120}, {0, 0});
  Fill(card, Color{1, 1, 1, 0.95f}, 24, 6);
  std::weak_ptr<char> alive = life_;
  card->AddComponent<Button>()->onClick.AddListener([this, alive] {
    if (!alive.expired()) ClickBanner();
  });
  Label(e, card->transform(), "Text", "Ad - a desktop test banner", 40, kNavy, {900, 100}, {0, 0}, true);
  // Stays hidden until ShowBanner finds it loaded.
  root->SetActive(false);
  banner_ = root;
}

}  // namespace wr::ads
