/*
 * Starts a payout by restarting each pooled coin through PlayCoin.
 */
#include "game/presentation/CoinEffectManager.h"

#include "game/presentation/CoinMoveToUI.h"

void CoinEffectManager::PlayEffect() {
  for (CoinMoveToUI* coin : _coins) coin->PlayCoin();
}
