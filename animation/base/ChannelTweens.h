// ChannelTweens: what a move, scale or fade channel record means for its tween and for the wait of the phase that
// plays it; shared by the animators that play channel records.
#pragma once

#include "platform/tween/Tween.h"

namespace tovan::ChannelTweens {

/// Seconds a channel's tween takes with its delay; 0 when the channel is off.
template <class Channel>
float Span(const Channel& channel) {
  return channel.active ? channel.time + channel.delay : 0.0f;
}

/// The phase's wait for a channel: its span plus its extra wait, which counts even when the channel is off.
template <class Channel>
float Wait(const Channel& channel) {
  return Span(channel) + channel.beforeAfterDelay;
}

/// Real time, the channel's delay when positive, and its curve or ease.
template <class Channel>
tween::Tween Configure(const tween::Tween& tween, const Channel& channel) {
  tween.SetUpdate(true);
  if (channel.delay > 0.0f) tween.SetDelay(channel.delay);
  if (channel.useCurve) return tween.SetEase(channel.curve);
  return tween.SetEase(channel.ease);
}

}  // namespace tovan::ChannelTweens
