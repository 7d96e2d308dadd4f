# The built-in settings. Change one with, for example,
#   cmake --preset release -DLUMORA_LEVEL_SERVER=https://levels.example.com/
# Servers, hosts and bases are HTTPS addresses that end in "/".

set(local_server "https://127.0.0.1:8443/")
set(LUMORA_LEVEL_SERVER "${local_server}" CACHE STRING "Where level movies are downloaded from")
set(LUMORA_TIME_SERVER "${local_server}" CACHE STRING "Where the daily gift asks the time")
set(LUMORA_ADVERT_HOST "${local_server}"
    CACHE STRING "Where the promotion movie is downloaded from")
set(LUMORA_STORE_HOST "https://store.example.com/" CACHE STRING "The app store")
set(LUMORA_STORE_ID "com.example.lumora" CACHE STRING "The app's id in the store")
set(LUMORA_PUBLISHER_NAME "Example Games" CACHE STRING "The publisher's name in the store")
set(LUMORA_DEVELOPER_PAGE "https://example.com/developer"
    CACHE STRING "The publisher's page in the other store")
set(LUMORA_SUPPORT_ADDRESS "support@example.com" CACHE STRING "Where feedback mail goes")
set(LUMORA_PROMOTION_PAGE "https://example.com/promotion"
    CACHE STRING "The page that the coin offer opens")
set(LUMORA_HELP_PAGE "https://example.com/help" CACHE STRING "The help page")
set(LUMORA_PORTAL_HOST "https://portal.example.com/"
    CACHE STRING "The publisher's game portal, with the walkthroughs and the shared page")
set(LUMORA_PORTAL_GAME_ID "1" CACHE STRING "The game's id on the portal")
set(LUMORA_GOOGLE_HOST "https://google.example.com/" CACHE STRING "Where the Google button shares")
set(LUMORA_FACEBOOK_HOST "https://facebook.example.com/"
    CACHE STRING "Where the Facebook button shares")
set(LUMORA_TWITTER_HOST "https://twitter.example.com/"
    CACHE STRING "Where the Twitter button shares")
set(LUMORA_PHOTO_PROFILE_PAGE "https://example.com/photos"
    CACHE STRING "The publisher's photo profile")
set(LUMORA_ADVERT_APP_ID "example-advert-app"
    CACHE STRING "The app's id with the advertising service")
set(LUMORA_REWARDED_VIDEO_UNIT_ID "example-video-unit" CACHE STRING "The rewarded video's id there")
set(LUMORA_SHARE_APP_ID "example-share-app" CACHE STRING "The app's id with the social network")
set(LUMORA_ARCHITECTURE "ARM" CACHE STRING "What the device reports; only ARM has a back key")
