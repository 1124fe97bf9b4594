/*
 * Checks the label stored with each record and the value text that goes into it. MakeAgariMidasi
 * builds the label in full-width form, and AgariMidasiValue chooses that value text.
 */
#include "winlog/agari_midasi.h"

#include <gtest/gtest.h>

namespace winlog {
namespace {

TEST(AgariMidasi, BuildsTheLabel) {
    AgariLogRec rec;
    rec.SiaiNo = 1, rec.BaKaze = 1, rec.KyokuNo = 1, rec.Tumiboo = 0;
    EXPECT_EQ(MakeAgariMidasi(rec, "あなた", "三飜"), "半荘１東一局０本場＜あなた＞三飜");
    rec.SiaiNo = 5, rec.BaKaze = 3, rec.KyokuNo = 4, rec.Tumiboo = 12;
    EXPECT_EQ(MakeAgariMidasi(rec, "ＣＯＭ２", "役　満"), "半荘５西四局１２本場＜ＣＯＭ２＞役　満");
}

TEST(AgariMidasi, ValueFromLimitBasePointsOrHan) {
    EXPECT_EQ(AgariMidasiValue("ハネ満", 3000, 6), "ハネ満");
    EXPECT_EQ(AgariMidasiValue("", 2000, 4), "満　貫");  // 4 han 40 fu reaches the cap
    EXPECT_EQ(AgariMidasiValue("", 1920, 4), "四飜");
    EXPECT_EQ(AgariMidasiValue("", 240, 1), "一飜");
    EXPECT_EQ(AgariMidasiValue("", 1600, 12), "十二飜");
}

}  // namespace
}  // namespace winlog
