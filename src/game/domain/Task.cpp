/*
 * Draws a task's income between the task's own two limits.
 */
#include "game/domain/Task.h"

#include "engine/Random.h"

void Task::CalculateIncome(engine::Random& random) { Income = random.Range(MinIncome, MaxIncome); }
