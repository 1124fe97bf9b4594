// The target features of a generated hand and which of them may be combined.
#pragma once

#include <cstdint>

#include "core/dim.h"
#include "ques_rnd.h"

namespace dravelo {

enum YakuFeature : int {
    kFeatHoniti = 1,  // 混一色
    kFeatTinitu,      // 清一色
    kFeatTanyao,      // タンヤオ
    kFeatTyanta,      // チャンタ
    kFeatJuntyan,     // 純チャン
    kFeatIttuu,       // 一気通貫
    kFeatSanDoujun,   // 三色同順
    kFeatSanDoukou,   // 三色同刻
    kFeatSyousangen,  // 小三元
    kFeatRyanpeikou,  // 二盃口
};
constexpr int kFeatCount = 10;

using YakuFlg = core::Dim<int16_t, kFeatCount>;

// YakuPtn: whether feature g may be combined with feature f.
bool YakuPtn(int f, int g);

// Draws the target features: none, one, or a compatible pair.
YakuFlg SetSetYakuFlg(QuesRng& rng);

}  // namespace dravelo
