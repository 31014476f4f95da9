/*
 * Wires the employee cost lookup: the controller asks the use case, the use case asks the
 * repository, and the repository reads the data set from the scene's holder.
 */
#include "game/EmployeeDataGiver/config/EmployeeDataGiverInstaller.h"

#include "engine/Container.h"
#include "game/EmployeeDataGiver/config/EmployeeDataSOHolder.h"
#include "game/EmployeeDataGiver/controller/EmployeeDataGiverControllerImp.h"
#include "game/EmployeeDataGiver/domain/repository/EmployeeDataRepoImp.h"
#include "game/EmployeeDataGiver/domain/usecase/DataAssetReaderImp.h"

namespace EmployeeDataGiver::config {

void EmployeeDataGiverInstaller::Configure(engine::Container& container) {
  container.Register<controller::EmployeeDataGiverControllerImp, controller::EmployeeDataController>();
  container.Register<domain::usecase::DataAssetReaderImp, domain::usecase::DataAssetReader>();
  // Also listed as IInitializable so that the container runs Initialize, where the repository
  // takes its data set; the reads depend on it.
  container.Register<domain::repository::EmployeeDataRepoImp, domain::repository::EmployeeDataGiverRepo,
                     engine::IInitializable>();
  // Dereferenced here, so the holder must be set before Configure runs.
  container.RegisterInstance<EmployeeDataSOHolder>(*_employeeDataSOHolder);
}

}  // namespace EmployeeDataGiver::config
