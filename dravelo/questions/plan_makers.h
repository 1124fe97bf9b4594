// The plan makers of the question generator: each fills a QuesPlan for SetQuesDat.
#pragma once

#include "ques_plan.h"
#include "ques_target.h"
#include "yaku_ptn.h"

namespace dravelo {

// 四飜以下（易）: a plain hand drawn from a working copy of the pool, no target features.
// False only when a draw found no tile (not reachable from a full pool).
bool MakeQuesYakuNml4(QuesRng& rng, const QuesTarget& t, const PiSum& pool, QuesPlan& plan);

// 四飜以下（難） and 指定なし: target features, then the rest of the plan at random.
void MakeQuesYakuNml(QuesRng& rng, const QuesTarget& t, QuesPlan& plan, YakuFlg& flags);
// The target features into the plan.
void SetMakeMt(QuesRng& rng, const YakuFlg& flags, QuesPlan& plan);
// Whatever the plan leaves free.
void DetMakeMt(QuesRng& rng, const QuesTarget& t, QuesPlan& plan);

// Seven pairs of different kinds.
bool MakeQuesChiitoi(QuesRng& rng, const PiSum& pool, QuesPlan& plan);

// The yakuman shapes, by pattern 1-11: 大三元, 小四喜, 大四喜, 字一色, 清老頭, 四暗刻, 四槓子,
// 緑一色, 大車輪, 九連宝燈, 国士無双.
constexpr int kManPatterns = 11;
bool MakeQuesYakuMan(QuesRng& rng, const PiSum& pool, QuesPlan& plan);
bool MakeQuesYakuManPattern(int pattern, QuesRng& rng, const PiSum& pool, QuesPlan& plan);

}  // namespace dravelo
