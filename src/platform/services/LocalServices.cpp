#include "platform/services/LocalServices.h"

#include "platform/services/dependencies/LocalDependencyService.h"
#include "platform/services/remote_config/LocalRemoteConfigService.h"
#include "platform/services/sign_in/LocalSignInService.h"
#include "platform/services/store/LocalStoreService.h"

namespace com::Ostavel {

void ProvideLocalServices() {
    Services::Provide<IDependencyService>(std::make_shared<LocalDependencyService>());
    Services::Provide<IRemoteConfigService>(std::make_shared<LocalRemoteConfigService>());
    Services::Provide<ISignInService>(std::make_shared<LocalSignInService>());
    Services::Provide<IStoreService>(std::make_shared<LocalStoreService>());
}

}
