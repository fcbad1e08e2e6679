/*
 * Names the keys of the translated strings as constants, so that a mistyped name fails to compile
 * instead of failing at lookup. A constant goes to locText, which stores it with the field; each
 * write then passes it to getTxt, and the text found is put into the wanted case and fitted. The
 * struct holds no state. TranslateClass inherits it, which makes the keys reachable through the
 * table object itself.
 */
#pragma once

#include <string_view>

namespace localization {

/// The keys of the files in assets/lang/.
struct TextKeys {
    // Each value has to equal the part of a file's line before its first '=' exactly, in case and
    // spacing. A line "IDS_TR_PLAY =Play" is stored with the space in its key and would not be
    // found by this one.
    static constexpr std::string_view IDS_TR_PLAY = "IDS_TR_PLAY";
    // Static constexpr members are implicitly inline, so the header can be included in many source
    // files without a separate definition. The views point at literals, which live as long as the
    // program.
    static constexpr std::string_view IDS_TR_MORE_GAMES = "IDS_TR_MORE_GAMES";
    static constexpr std::string_view IDS_TR_NEXT = "IDS_TR_NEXT";
    static constexpr std::string_view IDS_TR_SKIP = "IDS_TR_SKIP";
    static constexpr std::string_view IDS_TR_PLAY_MORE = "IDS_TR_PLAY_MORE";
    static constexpr std::string_view IDS_TR_SHOW = "IDS_TR_SHOW";
    static constexpr std::string_view IDS_TR_RESET = "IDS_TR_RESET";
    static constexpr std::string_view IDS_TR_REPLAY = "IDS_TR_REPLAY";
    static constexpr std::string_view IDS_TR_PRINT = "IDS_TR_PRINT";
    static constexpr std::string_view IDS_TR_SAVE = "IDS_TR_SAVE";
    static constexpr std::string_view IDS_TR_MORE_GIRL_GAMES = "IDS_TR_MORE_GIRL_GAMES";
    static constexpr std::string_view IDS_TR_HELP = "IDS_TR_HELP";
    static constexpr std::string_view IDS_TR_MENU = "IDS_TR_MENU";
    static constexpr std::string_view IDS_TR_START = "IDS_TR_START";
    // The text of a key is written as it stands, with no place for a number. A caption joined with
    // a value can go through writeInArea, but after a language change that only refits the old
    // text and does not translate it.
    static constexpr std::string_view IDS_TR_TIME = "IDS_TR_TIME";
    static constexpr std::string_view IDS_TR_SCORE = "IDS_TR_SCORE";
    // Singular and plural are separate entries. Lookup compares whole keys, so this one never
    // matches the longer key below.
    static constexpr std::string_view IDS_TR_HINT = "IDS_TR_HINT";
    static constexpr std::string_view IDS_TR_HINTS = "IDS_TR_HINTS";
    static constexpr std::string_view IDS_TR_COOKING_GAMES = "IDS_TR_COOKING_GAMES";
    static constexpr std::string_view IDS_TR_DRESS_UP_GAMES = "IDS_TR_DRESS_UP_GAMES";
    static constexpr std::string_view IDS_TR_TIMES_UP = "IDS_TR_TIMES_UP";
    static constexpr std::string_view IDS_TR_WELL_DONE = "IDS_TR_WELL_DONE";
    static constexpr std::string_view IDS_TR_BACK = "IDS_TR_BACK";
    static constexpr std::string_view IDS_TR_TRY_AGAIN = "IDS_TR_TRY_AGAIN";
    // Even a key this short is clear of the rule that skips lines of up to four units:
    // "IDS_TR_ON=" already has ten. Such a line is stored with an empty text, which getTxt treats
    // as absent.
    static constexpr std::string_view IDS_TR_ON = "IDS_TR_ON";
    static constexpr std::string_view IDS_TR_OFF = "IDS_TR_OFF";
    static constexpr std::string_view IDS_TR_DONE = "IDS_TR_DONE";
    static constexpr std::string_view IDS_TR_PLAY_AGAIN = "IDS_TR_PLAY_AGAIN";
    static constexpr std::string_view IDS_TR_HAPPINESS_BAR = "IDS_TR_HAPPINESS_BAR";
    static constexpr std::string_view IDS_TR_RANDOM = "IDS_TR_RANDOM";
    static constexpr std::string_view IDS_TR_RATE_US = "IDS_TR_RATE_US";
    static constexpr std::string_view IDS_TR_RATE_AND_COMMENT = "IDS_TR_RATE_AND_COMMENT";
    static constexpr std::string_view IDS_TR_RATE_NOW = "IDS_TR_RATE_NOW";
    static constexpr std::string_view IDS_TR_NOT_NOW = "IDS_TR_NOT_NOW";
    static constexpr std::string_view IDS_TR_DO_NOT_ASK_AGAIN = "IDS_TR_DO_NOT_ASK_AGAIN";
    static constexpr std::string_view IDS_TR_WALLPAPER_SUCCESS = "IDS_TR_WALLPAPER_SUCCESS";
    static constexpr std::string_view IDS_TR_LOADING = "IDS_TR_LOADING";
    static constexpr std::string_view IDS_TR_PLEASE_WAIT = "IDS_TR_PLEASE_WAIT";
    static constexpr std::string_view IDS_TR_EXIT_THE_GAME = "IDS_TR_EXIT_THE_GAME";
    static constexpr std::string_view IDS_TR_YES = "IDS_TR_YES";
    static constexpr std::string_view IDS_TR_NO = "IDS_TR_NO";
    static constexpr std::string_view IDS_TR_RESUME_THE_GAME = "IDS_TR_RESUME_THE_GAME";
    static constexpr std::string_view IDS_TR_LEAVE_THE_GAME = "IDS_TR_LEAVE_THE_GAME";
    static constexpr std::string_view IDS_TR_TAP_HERE_TO_RESUME = "IDS_TR_TAP_HERE_TO_RESUME";
    static constexpr std::string_view IDS_TR_TAP = "IDS_TR_TAP";
    static constexpr std::string_view IDS_TR_LEVEL = "IDS_TR_LEVEL";
    // Longer texts are broken at spaces within the line count given to locText, three by default.
    // A backslash in the language file puts a line break at a fixed place.
    static constexpr std::string_view IDS_TR_RATE_DO_YOU_LIKE_THIS_GAME = "IDS_TR_RATE_DO_YOU_LIKE_THIS_GAME";
    static constexpr std::string_view IDS_TR_RATE_SORRY_TEXT = "IDS_TR_RATE_SORRY_TEXT";
    static constexpr std::string_view IDS_TR_RATE_LEAVE_YOUR_MESSAGE = "IDS_TR_RATE_LEAVE_YOUR_MESSAGE";
    static constexpr std::string_view IDS_TR_CANCEL = "IDS_TR_CANCEL";
    static constexpr std::string_view IDS_TR_SEND = "IDS_TR_SEND";
    static constexpr std::string_view IDS_TR_THANK_YOU = "IDS_TR_THANK_YOU";
    static constexpr std::string_view IDS_TR_RATE_US_IF_YOU_LIKE_THIS_GAME =
        "IDS_TR_RATE_US_IF_YOU_LIKE_THIS_GAME";
    static constexpr std::string_view IDS_TR_RATE_SEND_COMMENT = "IDS_TR_RATE_SEND_COMMENT";
    static constexpr std::string_view IDS_TR_RATE_TYPE_YOUR_MESSAGE = "IDS_TR_RATE_TYPE_YOUR_MESSAGE";
    static constexpr std::string_view IDS_TR_HISTORY = "IDS_TR_HISTORY";
    static constexpr std::string_view IDS_TR_LOAD = "IDS_TR_LOAD";
    static constexpr std::string_view IDS_TR_WALLPAPER = "IDS_TR_WALLPAPER";
    static constexpr std::string_view IDS_TR_PHOTO_ALBUM = "IDS_TR_PHOTO_ALBUM";
    // One entry serves every case mode, because capitals are made when the text is written and not
    // stored in the files.
    static constexpr std::string_view IDS_TR_OK = "IDS_TR_OK";
    static constexpr std::string_view IDS_TR_CLOSE = "IDS_TR_CLOSE";
    static constexpr std::string_view IDS_TR_EASY = "IDS_TR_EASY";
    static constexpr std::string_view IDS_TR_HARD = "IDS_TR_HARD";
    static constexpr std::string_view IDS_TR_MEDIUM = "IDS_TR_MEDIUM";
    static constexpr std::string_view IDS_TR_CHOOSE_A_SLOT = "IDS_TR_CHOOSE_A_SLOT";
    static constexpr std::string_view IDS_TR_CONTINUE = "IDS_TR_CONTINUE";
    static constexpr std::string_view IDS_TR_STORE = "IDS_TR_STORE";
    static constexpr std::string_view IDS_TR_MARKET = "IDS_TR_MARKET";
    static constexpr std::string_view IDS_TR_CHOOSE_AN_IMAGE = "IDS_TR_CHOOSE_AN_IMAGE";
    static constexpr std::string_view IDS_TR_BACKGROUND = "IDS_TR_BACKGROUND";
    static constexpr std::string_view IDS_TR_FANTASTIC = "IDS_TR_FANTASTIC";
    static constexpr std::string_view IDS_TR_FABULOUS = "IDS_TR_FABULOUS";
    static constexpr std::string_view IDS_TR_GREAT_JOB = "IDS_TR_GREAT_JOB";
    static constexpr std::string_view IDS_TR_VERY_GOOD = "IDS_TR_VERY_GOOD";
    static constexpr std::string_view IDS_TR_NICE = "IDS_TR_NICE";
    static constexpr std::string_view IDS_TR_AMAZING = "IDS_TR_AMAZING";
    static constexpr std::string_view IDS_TR_AWESOME = "IDS_TR_AWESOME";
    static constexpr std::string_view IDS_TR_EXCELLENT = "IDS_TR_EXCELLENT";
    static constexpr std::string_view IDS_TR_GREAT_WORK = "IDS_TR_GREAT_WORK";
    static constexpr std::string_view IDS_TR_VERY_NICE = "IDS_TR_VERY_NICE";
    static constexpr std::string_view IDS_TR_OVERWRITE = "IDS_TR_OVERWRITE";
    // The order of these constants means nothing, since lookup goes by key, and a new one can
    // stand anywhere. It needs a line in each language file, or in the reserve where one is set;
    // otherwise the field shows the key between exclamation marks.
    static constexpr std::string_view IDS_TR_PICTURE_NOT_SAVED = "IDS_TR_PICTURE_NOT_SAVED";
};

}  // namespace localization
