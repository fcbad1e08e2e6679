#include "server/Routes.h"
#include "server/Samples.h"

namespace server {

void addConsentRoutes(Server& server) {
    server.answer("privacypolicy-apps.html", {sample("consent/policy.html"), "text/html; charset=utf-8"});
}

}  // namespace server
