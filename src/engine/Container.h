#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/IInitializable.h"
#include "engine/TypeName.h"

namespace engine {

class Container;

// Raised when something asks the container for a type that nothing registered,
// or when building a service would need itself.
class ResolutionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A consumer's injection step: it asks the container for each dependency it
// keeps in a field. Plain services and components alike have one.
template <typename T>
concept Injectable = requires(T& consumer, Container& container) {
  consumer.Inject(container);
};

// The dependency-injection container. Every registration is one shared
// instance: a plain class is created on its first request with its
// parameterless constructor, then injected; an existing object (a scene
// component or a data set) is registered as itself and injected when the
// container is built.
class Container {
 public:
  Container() = default;
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  // A plain class, requestable only as the listed interfaces (or as itself
  // when none are listed).
  template <typename Impl, typename... Interfaces>
  void Register() {
    static_assert(std::is_default_constructible_v<Impl>, "services are built with their parameterless constructor");
    auto& registration = NewRegistration(TypeName<Impl>());
    registration.create = [] { return Owned(new Impl(), [](void* p) { delete static_cast<Impl*>(p); }); };
    SetInjector<Impl>(registration);
    if constexpr (sizeof...(Interfaces) == 0) {
      AddKey<Impl, Impl>(registration);
    } else {
      (AddKey<Impl, Interfaces>(registration), ...);
    }
  }

  // An existing object, requestable as itself and as the listed interfaces.
  template <typename T, typename... Interfaces>
  void RegisterInstance(T& instance) {
    auto& registration = NewRegistration(TypeName<T>());
    registration.instance = &instance;
    registration.isExisting = true;
    SetInjector<T>(registration);
    AddKey<T, T>(registration);
    (AddKey<T, Interfaces>(registration), ...);
  }

  template <typename T>
  T& Resolve() {
    auto it = _keys.find(std::type_index(typeid(T)));
    if (it == _keys.end()) throw ResolutionError("Nothing is registered for the type " + TypeName<T>());
    void* instance = Instance(it->second.registration);
    return *static_cast<T*>(it->second.cast(instance));
  }

  template <typename T>
  bool IsRegistered() const {
    return _keys.count(std::type_index(typeid(T))) != 0;
  }

  // Resolves every existing object once, in registration order (which fills
  // their injected fields and creates what they need), then runs the
  // initialisation steps in registration order.
  void Build();

 private:
  using Owned = std::unique_ptr<void, void (*)(void*)>;
  struct Registration {
    std::string typeName;
    std::function<Owned()> create;
    std::function<void(void*, Container&)> inject;
    void* instance = nullptr;
    Owned owned{nullptr, [](void*) {}};
    bool isExisting = false;
    bool injected = false;
    bool building = false;
    IInitializable* (*asInitializable)(void*) = nullptr;
  };
  struct Key {
    std::size_t registration;
    void* (*cast)(void*);
  };

  Registration& NewRegistration(std::string typeName) {
    _registrations.push_back(std::make_unique<Registration>());
    _registrations.back()->typeName = std::move(typeName);
    return *_registrations.back();
  }

  template <typename Impl>
  static void SetInjector(Registration& registration) {
    if constexpr (Injectable<Impl>)
      registration.inject = [](void* p, Container& c) { static_cast<Impl*>(p)->Inject(c); };
  }

  template <typename Impl, typename Interface>
  void AddKey(Registration& registration) {
    static_assert(std::is_base_of_v<Interface, Impl> || std::is_same_v<Interface, Impl>);
    const std::size_t index = _registrations.size() - 1;
    _keys[std::type_index(typeid(Interface))] =
        Key{index, [](void* p) -> void* { return static_cast<Interface*>(static_cast<Impl*>(p)); }};
    if constexpr (std::is_same_v<Interface, IInitializable>) {
      registration.asInitializable = [](void* p) -> IInitializable* { return static_cast<Impl*>(p); };
      _initializables.push_back(index);
    }
  }

  void* Instance(std::size_t index);

  std::vector<std::unique_ptr<Registration>> _registrations;
  std::unordered_map<std::type_index, Key> _keys;
  std::vector<std::size_t> _initializables;
};

}  // namespace engine
