#pragma once

#include "server/Server.h"

namespace server {

void addConsentRoutes(Server& server);
void addPublisherRoutes(Server& server);

}  // namespace server
