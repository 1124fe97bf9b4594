/*
 * Grades one answer against the correct one. Each item is 1 for right, 0 for wrong or -1 for not
 * graded. QuesTryPoints gives the points a grading earns by try number, and QuesComment gives a
 * verdict on a set's total.
 */
#include "ques_grade.h"

namespace dravelo {

bool AnsCheck::AnyWrong() const {
    for (int i = 1; i <= kAnsItems; ++i) {
        // Items still at -1 do not count as wrong.
        if (Item[i] == 0) return true;
    }
    return false;
}

AnsCheck ClearAnsCheck() {
    AnsCheck c;
    for (int i = 1; i <= kAnsItems; ++i) c.Item[i] = -1;
    return c;
}

int QuesTryPoints(int quesTry) {
    static constexpr int kPoints[] = {10, 5, 3, 2, 1, 1, 1, 1, 1};
    if (quesTry < 1 || quesTry > 9) return 0;
    return kPoints[quesTry - 1];
}

bool FuAsked(long han, bool beginner) {
    // For example 3 han asks for fu but 5 han does not.
    return !beginner && han >= 1 && han <= 4;
}

AnsCheck GradeAnswer(const AnsDat& ans, const AnsDat& crct, bool beginner) {
    AnsCheck c = ClearAnsCheck();
    // A different answer kind marks every item wrong, the fu included.
    if (ans.Kind != crct.Kind) {
        for (int i = 1; i <= kAnsItems; ++i) c.Item[i] = 0;
        return c;
    }
    const auto mark = [&c](int item, bool ok) { c.Item[item] = ok ? 1 : 0; };
    if (crct.Kind == kAnsYakuman) {
        // For a yakuman only the yaku set is graded, so dora and fu stay at -1.
        mark(kItemYaku, ans.ManFlg == crct.ManFlg);
    } else {
        mark(kItemYaku, ans.YakuFlg == crct.YakuFlg);
        mark(kItemDora, ans.DoraSum == crct.DoraSum);
        // Fu are graded against the correct han, not the han that was typed.
        if (FuAsked(crct.HanSum, beginner)) mark(kItemKihonhu, ans.Kihonhu == crct.Kihonhu);
    }
    mark(kItemHan, ans.HanSum == crct.HanSum);
    mark(kItemScore0, ans.Score[0] == crct.Score[0]);
    mark(kItemScore1, ans.Score[1] == crct.Score[1]);
    return c;
}

std::string QuesComment(int points) {
    // The thresholds are checked from the top down, so a total of 85 gets the 80 comment.
    if (points >= 100) return "☆☆☆☆ 完璧です ☆☆☆☆";
    if (points >= 80) return "☆☆☆ 優秀です ☆☆☆";
    if (points >= 60) return "☆☆ 普通です ☆☆";
    if (points >= 40) return "～ まだまだです ～";
    if (points >= 20) return "頑張りましょう！！";
    return "う～～～む．．．";
}

}  // namespace dravelo
