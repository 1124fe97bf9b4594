// Grading of a question's answer: the item checks, the points per try and the comment
// on a set's total.
#pragma once

#include <string>

#include "core/dim.h"
#include "dravelo/questions/ans_dat.h"

namespace dravelo {

// Items of AnsCheck: yaku, dora, han (or multiple), fu, first and second payment.
enum AnsItem : int { kItemYaku = 1, kItemDora, kItemHan, kItemKihonhu, kItemScore0, kItemScore1 };
constexpr int kAnsItems = 6;

struct AnsCheck {
    core::Dim<int16_t, kAnsItems> Item;  // 1 correct, 0 wrong, -1 not graded
    bool AnyWrong() const;
};

// Every item ungraded.
AnsCheck ClearAnsCheck();

// The points of a grading: 10, 5, 3, 2, 1, 1, 1, 1, 1 for tries 1 to 9, 0 from try 10 on.
int QuesTryPoints(int quesTry);

// Whether a normal win's fu is asked for (its box shown for the han typed) and graded
// (for the correct han): from 1 to 4 han, outside beginner mode.
bool FuAsked(long han, bool beginner);

AnsCheck GradeAnswer(const AnsDat& ans, const AnsDat& crct, bool beginner);

// frmQuesResult's comment on the total of a set (0-100).
std::string QuesComment(int points);

}  // namespace dravelo
