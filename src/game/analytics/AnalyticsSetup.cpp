/*
 * Passes start-up on to the analytics client, whose pointer must be set by then.
 */
#include "game/analytics/AnalyticsSetup.h"

#include "engine/GameAnalyticsClient.h"

void AnalyticsSetup::Init() { _analytics->Initialize(); }
