#pragma once

#include "server/Server.h"

namespace server {

void addConsentRoutes(Server& server);

}  // namespace server
