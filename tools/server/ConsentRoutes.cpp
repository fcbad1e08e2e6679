#include "server/Routes.h"
#include "server/Samples.h"

namespace server {

void addConsentRoutes(Server& server) {
    // One address serves the description and takes the reports; only the first names the application.
    server.handle("consent.php", [](const Request& request) {
        return Reply{request.parameters.contains("application_id") ? sample("consent/description.txt")
                                                                   : "OK"};
    });
    server.answer("privacypolicy-apps.html", {sample("consent/policy.html"), "text/html; charset=utf-8"});
    server.answer("cookie.privacy.php", {sample("consent/cookie.json"), "application/json"});
}

}  // namespace server
