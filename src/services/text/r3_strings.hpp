#pragma once
// R3::strings: one constant per text key of the game, named exactly as its key, in table order.
// A constant reads as its text in the current language: `std::string title = R3::strings::TxtSkins;`
// or `R3::strings::TxtLevelNum.Format(12)`.
#include <array>

#include "platform/text/text_key.hpp"

namespace R3::strings {

using vt::text::TextKey;

inline const TextKey AppName{"AppName"};
inline const TextKey BtnChose{"BtnChose"};
inline const TextKey BtnClose{"BtnClose"};
inline const TextKey BtnDownload{"BtnDownload"};
inline const TextKey BtnFollow{"BtnFollow"};
inline const TextKey BtnHome{"BtnHome"};
inline const TextKey BtnLater{"BtnLater"};
inline const TextKey BtnNever{"BtnNever"};
inline const TextKey BtnNext{"BtnNext"};
inline const TextKey BtnNow{"BtnNow"};
inline const TextKey BtnOk{"BtnOk"};
inline const TextKey BtnOpen{"BtnOpen"};
inline const TextKey BtnReceive{"BtnReceive"};
inline const TextKey BtnReplay{"BtnReplay"};
inline const TextKey BtnShare{"BtnShare"};
inline const TextKey BtnStart{"BtnStart"};
inline const TextKey BtnUnlock{"BtnUnlock"};
inline const TextKey BtnYes{"BtnYes"};
inline const TextKey Notice01{"Notice01"};
inline const TextKey Notice02{"Notice02"};
inline const TextKey Notice03{"Notice03"};
inline const TextKey Notice04{"Notice04"};
inline const TextKey NoticeTitle{"NoticeTitle"};
inline const TextKey RateUsTxt{"RateUsTxt"};
inline const TextKey ShareMsg{"ShareMsg"};
inline const TextKey TipsAds{"TipsAds"};
inline const TextKey TitleBOX{"TitleBOX"};
inline const TextKey TxtBoxDetail{"TxtBoxDetail"};
inline const TextKey TxtDailyReward{"TxtDailyReward"};
inline const TextKey TxtDay01{"TxtDay01"};
inline const TextKey TxtDay02{"TxtDay02"};
inline const TextKey TxtDay03{"TxtDay03"};
inline const TextKey TxtDay04{"TxtDay04"};
inline const TextKey TxtDay05{"TxtDay05"};
inline const TextKey TxtDay06{"TxtDay06"};
inline const TextKey TxtDay07{"TxtDay07"};
inline const TextKey TxtFail{"TxtFail"};
inline const TextKey TxtInvite{"TxtInvite"};
inline const TextKey TxtLanguage{"TxtLanguage"};
inline const TextKey TxtLevelNum{"TxtLevelNum"};
inline const TextKey TxtMission{"TxtMission"};
inline const TextKey TxtMission01{"TxtMission01"};
inline const TextKey TxtMission02{"TxtMission02"};
inline const TextKey TxtMission03{"TxtMission03"};
inline const TextKey TxtMission04{"TxtMission04"};
inline const TextKey TxtMission05{"TxtMission05"};
inline const TextKey TxtMission06{"TxtMission06"};
inline const TextKey TxtMission07{"TxtMission07"};
inline const TextKey TxtMoregame{"TxtMoregame"};
inline const TextKey TxtNeedMoreGold{"TxtNeedMoreGold"};
inline const TextKey TxtNotice{"TxtNotice"};
inline const TextKey TxtOpenLink{"TxtOpenLink"};
inline const TextKey TxtRateDetail{"TxtRateDetail"};
inline const TextKey TxtRateTitle{"TxtRateTitle"};
inline const TextKey TxtRateUs{"TxtRateUs"};
inline const TextKey TxtSetting{"TxtSetting"};
inline const TextKey TxtSkins{"TxtSkins"};
inline const TextKey TxtTour01{"TxtTour01"};
inline const TextKey TxtTour02{"TxtTour02"};
inline const TextKey TxtTour03{"TxtTour03"};
inline const TextKey TxtYouWin{"TxtYouWin"};
inline const TextKey BtnAgain{"BtnAgain"};
inline const TextKey TitleCoin{"TitleCoin"};
inline const TextKey TxtNeedMorePuzzle{"TxtNeedMorePuzzle"};
inline const TextKey TitlePuzzleReward{"TitlePuzzleReward"};
inline const TextKey TxtPuzzleRewardDetail{"TxtPuzzleRewardDetail"};
inline const TextKey TxtPuzzleRewardVedioDetail{"TxtPuzzleRewardVedioDetail"};
inline const TextKey BtnWatch{"BtnWatch"};
inline const TextKey BtnFree{"BtnFree"};
inline const TextKey TxtPuzzleRewarded{"TxtPuzzleRewarded"};
inline const TextKey TxtPassTips{"TxtPassTips"};
inline const TextKey TxtFailTips{"TxtFailTips"};
inline const TextKey TitleLevelGift{"TitleLevelGift"};
inline const TextKey TxtLevelGiftDetail{"TxtLevelGiftDetail"};
inline const TextKey TipLevelGift{"TipLevelGift"};
inline const TextKey BtnUpgrade{"BtnUpgrade"};
inline const TextKey TipShared{"TipShared"};
inline const TextKey TipScreenshot{"TipScreenshot"};
inline const TextKey TipSaveNotKept{"TipSaveNotKept"};
inline const TextKey TxtBalls{"TxtBalls"};
inline const TextKey BtnWatchCoins{"BtnWatchCoins"};
inline const TextKey BtnWatchSuperBall{"BtnWatchSuperBall"};
inline const TextKey BtnWatchPoints{"BtnWatchPoints"};
inline const TextKey BtnWatchPiece{"BtnWatchPiece"};
inline const TextKey TxtSound{"TxtSound"};
inline const TextKey TxtMusic{"TxtMusic"};
inline const TextKey TxtPause{"TxtPause"};
inline const TextKey BtnResume{"BtnResume"};
inline const TextKey TipSuperBall{"TipSuperBall"};
inline const TextKey TipSkinPiece{"TipSkinPiece"};
inline const TextKey TipSkinUnlocked{"TipSkinUnlocked"};
inline const TextKey TxtMaxLevel{"TxtMaxLevel"};

/// Every key constant above, in table order.
inline const std::array<const TextKey*, 92> allKeys{
    &AppName, &BtnChose, &BtnClose, &BtnDownload, &BtnFollow, &BtnHome, &BtnLater, &BtnNever,
    &BtnNext, &BtnNow, &BtnOk, &BtnOpen, &BtnReceive, &BtnReplay, &BtnShare, &BtnStart, &BtnUnlock,
    &BtnYes, &Notice01, &Notice02, &Notice03, &Notice04, &NoticeTitle, &RateUsTxt, &ShareMsg,
    &TipsAds, &TitleBOX, &TxtBoxDetail, &TxtDailyReward, &TxtDay01, &TxtDay02, &TxtDay03, &TxtDay04,
    &TxtDay05, &TxtDay06, &TxtDay07, &TxtFail, &TxtInvite, &TxtLanguage, &TxtLevelNum, &TxtMission,
    &TxtMission01, &TxtMission02, &TxtMission03, &TxtMission04, &TxtMission05, &TxtMission06,
    &TxtMission07, &TxtMoregame, &TxtNeedMoreGold, &TxtNotice, &TxtOpenLink, &TxtRateDetail,
    &TxtRateTitle, &TxtRateUs, &TxtSetting, &TxtSkins, &TxtTour01, &TxtTour02, &TxtTour03,
    &TxtYouWin, &BtnAgain, &TitleCoin, &TxtNeedMorePuzzle, &TitlePuzzleReward,
    &TxtPuzzleRewardDetail, &TxtPuzzleRewardVedioDetail, &BtnWatch, &BtnFree, &TxtPuzzleRewarded,
    &TxtPassTips, &TxtFailTips, &TitleLevelGift, &TxtLevelGiftDetail, &TipLevelGift, &BtnUpgrade, &TipShared, &TipScreenshot,
    &TipSaveNotKept,
    &TxtBalls, &BtnWatchCoins, &BtnWatchSuperBall, &BtnWatchPoints, &BtnWatchPiece, &TxtSound, &TxtMusic, &TxtPause, &BtnResume, &TipSuperBall, &TipSkinPiece, &TipSkinUnlocked,
    &TxtMaxLevel,
};

}  // namespace R3::strings
