#include "engine/Container.h"

namespace engine {

void* Container::Instance(std::size_t index) {
  Registration& registration = *_registrations[index];
  if (registration.injected) return registration.instance;
  if (registration.building) throw ResolutionError("The type " + registration.typeName + " depends on itself");
  registration.building = true;
  if (!registration.isExisting) {
    registration.owned = registration.create();
    registration.instance = registration.owned.get();
  }
  if (registration.inject) registration.inject(registration.instance, *this);
  registration.building = false;
  registration.injected = true;
  return registration.instance;
}

void Container::Build() {
  for (std::size_t i = 0; i < _registrations.size(); ++i)
    if (_registrations[i]->isExisting) Instance(i);
  for (std::size_t index : _initializables) {
    void* instance = Instance(index);
    _registrations[index]->asInitializable(instance)->Initialize();
  }
}

}  // namespace engine
