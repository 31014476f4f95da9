/*
 * Aims the object once, so a target that moves later is not followed.
 */
#include "game/presentation/ParticleLookAt.h"

#include "engine/SceneObject.h"

void ParticleLookAt::Start() { Object().LookAt(_target->Position()); }
