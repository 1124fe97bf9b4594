// QuesTarget: what one generated question must be, drawn from the question settings.
#pragma once

#include <cstdint>

#include "dravelo/model/dravelo_ini.h"
#include "ques_rnd.h"

namespace dravelo {

// Han mode of QuesEnvDat.
enum QuesHanMode : int16_t { kHanEasy = 0, kHanHard = 1, kHanFree = 2 };

struct QuesTarget {
    int16_t AgariKind = 0;  // 0 ロン, 1 ツモ
    int16_t ZaKaze = 1;     // the winner's seat wind; 1 is the dealer
    int16_t ReachKind = 0;  // 0 none, 1 立直, 2 ダブル立直 (as entered)
    int16_t Ippatu = 0;
    int16_t TkKind = 0;  // 0 通常, 1 一巡目, 2 ハイテイ, 3 槍槓／嶺上 (as entered)
    int16_t Tumiboo = 0;
    int16_t HanLo = 1;
    int16_t HanHi = 1;  // 99: no upper bound
    int16_t HuLo = 20;  // the fu bounds apply in the two 四飜以下 modes only
    int16_t HuHi = 200;
    int16_t BaKaze = 1;
    int16_t Furikomi = 1;  // discarder: 1 上家, 2 対家, 3 下家
};

QuesTarget SetQuesEnv(const QuesEnvDat& env, QuesRng& rng);

}  // namespace dravelo
