// fraQuestion: the answer frame of a question — the yaku chosen by kind, dora, han, fu
// and payments typed in, graded item by item against the correct answer.
#pragma once

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "click_label.h"
#include "dravelo/questions/ans_dat.h"
#include "ques_grade.h"

namespace dravelo {

class FraQuestion : public QFrame {
    Q_OBJECT
  public:
    explicit FraQuestion(QWidget* parent);

    void SetQuesNo(int no);
    // The buttons read "正解" and "解答終了" again.
    void ResetButtons();
    // A new question: an empty answer against the correct one.
    void StartAnswer(const AnsDat& crct, int agariKind, bool oya, bool beginner);
    // Keys 1 2 3 4 6 0 choose the yaku kind unless an answer box is being typed in;
    // false when the key was not taken.
    bool ChooseKindByKey(int key);

    // An answer box has the focus (QuesTyping).
    bool typing() const { return typing_; }

  signals:
    void leaveRequested();
    void solvedWith(int points);
    void nextRequested();
    void detailRequested();

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void Build();
    void DispQuInit();
    void ChooseKind(int index);
    void DispQuYakuList();
    void SetQuCtrlVbl();
    void DispQuResult(int points);
    void ReadAnswer();
    void KaitouEnd();
    void GiveUp();
    void AddYaku(QListWidgetItem* it);
    void RemoveYaku(QListWidgetItem* it);
    QLabel* MakeLabel(const QString& name, const QString& text, const QRect& r);
    QLineEdit* MakeText(const QString& name, const QRect& r);

    AnsDat ans_;
    AnsDat crct_;
    AnsCheck check_ = ClearAnsCheck();
    int quesTry_ = 0;
    bool solved_ = false;
    bool typing_ = false;
    bool beginner_ = false;

    ClickLabel* lblQuNo = nullptr;
    QLabel* lblQuAgariKind = nullptr;
    QComboBox* cmbQuYakuKind = nullptr;
    QListWidget *lstQuYakuAll = nullptr, *lstQuYakuName = nullptr;
    QLabel *lblQuDoraSum = nullptr, *lblQuHanSum = nullptr, *lblQuKihonhu = nullptr;
    QLineEdit *txtQuDoraSum = nullptr, *txtQuHanSum = nullptr, *txtQuKihonhu = nullptr;
    QLineEdit* txtQuScore[2] = {};
    QLabel* lblQuScore[2] = {};
    QLabel* lblQuScoreKo = nullptr;
    QPushButton *cmdQuGiveUp = nullptr, *cmdQuKaitouEnd = nullptr;
    QGroupBox* fraQuResult = nullptr;
    QLabel* lblQuResult = nullptr;
};

}  // namespace dravelo
