#pragma once
// The online controller's wallet-app screen: the amount entry, the store page, the wallet screen.
class PlayfabGameController;

class OnlineWallet {
 public:
  explicit OnlineWallet(PlayfabGameController& c) : c_(c) {}

  void OpenWalletApponStore();
  void AmountValidate();
  void OpenWalletScreen();

 private:
  PlayfabGameController& c_;
};
