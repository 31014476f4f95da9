#pragma once

namespace MiniModule::DeskManager {

// The desk module's data set. It has no values, and nothing reads it.
class DeskManagerDataSO {};

}  // namespace MiniModule::DeskManager
