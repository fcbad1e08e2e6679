# What the build is told about the outside services. Without hosts nothing leaves the machine; the other
# defaults are made up, and only have the right form.
function(setting name default help)
    set(KITCHEN_${name} "${default}" CACHE STRING "${help}")
    set_property(SOURCE desktop/BuildSettings.cpp APPEND PROPERTY
                 COMPILE_DEFINITIONS KITCHEN_${name}="${KITCHEN_${name}}")
endfunction()

setting(APPLICATION_ID "org.example.cakekitchen" "The application's id")
setting(CONSENT_URL "" "Address of the consent server, ending in /")
setting(PUBLISHER_URL "" "Address of the publisher's service, ending in /")
setting(GAME_KEY "0123456789abcdef0123456789abcdef" "The game's key at the publisher's service")
setting(ANDROID_BANNER_UNIT "0000000000000000/0000000001" "Ad unit")
setting(ANDROID_INTERSTITIAL_UNIT "0000000000000000/0000000002" "Ad unit")
setting(IOS_INTERSTITIAL_UNIT "0000000000000000/0000000003" "Ad unit")
setting(CHARTBOOST_APP_ID "000000000000000000000000" "The second ad network's application id")
setting(CHARTBOOST_SIGNATURE "0000000000000000000000000000000000000000" "The second ad network's signature")
