/*
 * Spawns a burst of coin copies whose whole life is scheduled up front with tweens and delayed
 * calls, so nothing here has to update them later. Each copy starts at scale zero near the source,
 * grows, flies to the destination, fades and is destroyed. The returned pointers stay useful only
 * until that destruction.
 */
#include "game/economy/CoinFlight.h"

#include "platform/audio/AudioSource.h"
#include "platform/base/Prefs.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

using namespace wr;

std::vector<GameObject*> CoinFlight::CollectCoinAnimation(GameObject* coinTemplate, const Transform* source,
                                                          const Transform* destination, Variant variant) {
  std::vector<GameObject*> coins;
  if (!coinTemplate || !source || !destination) return coins;
  Transform* parent = coinTemplate->transform()->parent();
  const Vector3 from = source->position();
  const Vector3 to = destination->position();
  const Vector3 normalScale = coinTemplate->transform()->localScale();
  // UI world units are screen pixels: the burst follows the canvas scale.
  const float unit = kSpreadCanvasUnits / 5.0f * coinTemplate->transform()->lossyScale().x;
  const bool ring = variant != Variant::Upgrades && PlayerPrefs::GetInt("soundsIsOn", 1) == 1;

  for (int k = 0; k < kCoins; ++k) {
    GameObject* coin = Instantiate(coinTemplate, parent);
    if (!coin) break;
    coin->SetActive(true);
    Transform* t = coin->transform();
    const Vector3 r = Random::Presentation::InsideUnitSphere();
    float depth = 0;
    switch (variant) {
      case Variant::Upgrades:
        depth = 2 * from.z;
        break;
      case Variant::Unlock:
        depth = from.z + 5 * r.z;
        break;
      case Variant::Chest:
        depth = 2 * from.z - 10;
        break;
    }
    // At a canvas scale of 2 one unit is 50 pixels, so a coin starts at most 250 pixels from the
    // source on each axis.
    t->set_position({from.x + 5 * unit * r.x, from.y + 5 * unit * r.y, depth});
    t->set_localScale({0, 0, 0});
    Tweens::Scale(t, normalScale, Random::Presentation::Range(0.25f, 0.6f));
    Tweens::Move(t, to, 1.0f).SetEase(Ease::InBack).SetDelay(Random::Presentation::Range(0.4f, 0.8f) + 0.1f);
    if (Image* img = coin->GetComponent<Image>()) Tweens::Fade(img, 0, 1.0f).SetDelay(1.0f);
    if (ring)
      if (AudioSource* src = coin->GetComponent<AudioSource>()) {
        // Held as a Ref and tested when the call fires, because the source may be gone or disabled
        // by then.
        Ref<AudioSource> s(src);
        Tweens::DelayedCall(
            1.2f + 0.12f * static_cast<float>(k),
            [s] {
              if (s && s->isActiveAndEnabled()) s->Play();
            },
            coin);
      }
    // Coin 9 rings at 1.2 + 1.08 = 2.28 seconds, so a shorter life would cut the last sounds off.
    Destroy(coin, 2.5f);
    coins.push_back(coin);
  }
  return coins;
}
