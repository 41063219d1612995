// ReactiveSessionData and ReactiveWaveData: the in-memory records of one launch (play mode, combo, offer and pack
// checks) and of the current run (coins, score, ad-reward counters); never stored.
#pragma once

#include "kernel/data/BaseReactiveData.h"
#include "kernel/data/SerializableDictionary.h"
#include "platform/storage/JsonRecord.h"

namespace tovan {

class ReactiveSessionData : public ReactiveDataRecord<ReactiveSessionData, BaseReactiveData> {
 public:
  IntReactiveProperty playMode;
  IntReactiveProperty combo;
  /// Offers and previews shown in this launch.
  BooleanSerializableDictionary offerChecker;
  /// Times each pack was shown in this launch.
  IntegerSerializableDictionary packShowed;

  /// Custom properties to 0 and both maps emptied; playMode and combo keep their values.
  void Clear() override;

  TOVAN_RECORD_DERIVED(ReactiveSessionData, BaseReactiveData, playMode, combo, offerChecker, packShowed)
};

class ReactiveWaveData : public ReactiveDataRecord<ReactiveWaveData, BaseReactiveData> {
 public:
  IntReactiveProperty coin;
  IntReactiveProperty currentScore;
  IntegerSerializableDictionary adsRewardCounter;
  IntegerSerializableDictionary adsRewardTaken;
  LongSerializableDictionary adsTimeTick;

  /// Custom properties, coin and score to 0, the maps emptied, then the bus's ads-and-quest refresh.
  void Clear() override;

  TOVAN_RECORD_DERIVED(ReactiveWaveData, BaseReactiveData, coin, currentScore, adsRewardCounter, adsRewardTaken,
                       adsTimeTick)
};

}  // namespace tovan
