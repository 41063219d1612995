// Fwd: forward declarations of the reactive layer, for headers that only name its types.
#pragma once

#include <string>

namespace rx {

struct Unit;
class Disposable;
class CompositeDisposable;
class SerialDisposable;
class CompletionWait;

template <class T>
class Observer;
template <class T>
class Observable;
template <class T>
class Subject;
template <class T>
class ReactiveProperty;
template <class T>
class ReactiveCollection;
template <class T>
struct CollectionAddEvent;
template <class T>
struct CollectionRemoveEvent;
template <class T>
struct CollectionReplaceEvent;

using IntReactiveProperty = ReactiveProperty<int>;
using LongReactiveProperty = ReactiveProperty<long>;
using FloatReactiveProperty = ReactiveProperty<float>;
using BoolReactiveProperty = ReactiveProperty<bool>;
using StringReactiveProperty = ReactiveProperty<std::string>;

}  // namespace rx
