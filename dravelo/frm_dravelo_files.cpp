// Start, the data files and the settings windows of the main window.
#include "dravelo/model/oskel_entry.h"
#include "frm_dravelo.h"
#include "frm_env.h"
#include "frm_file.h"
#include "frm_ques_env.h"
#include "frm_splash.h"
#include "textfile/file_ops.h"
#include "ui/messages.h"

namespace dravelo {

void FrmDravelo::Start(bool withSplash) {
    show();
    ini = ReadIniFile(textfile::FilePath(kIniFile));
    calc.env = ini.Env;
    if (calc.env.PastDat) UnpackHandRec(ini.LastDat, calc, DataComment);
    SetBeginnerMode();
    DispInit();
    if (withSplash) {
        FrmSplash splash(this, calc.env.Beginner != 0);
        splash.exec();
        calc.env.Beginner = splash.beginner() ? 1 : 0;
    }
    SetBeginnerMode();
    DispInit();
}

void FrmDravelo::FileInput() {
    FrmFile f(this, 1);
    if (f.exec() == QDialog::Accepted) {
        EndOskel();
        DispInst(0);
        DispInit();
    }
}

void FrmDravelo::FileOutput() {
    // A data file keeps the hand without the log's rules: it must win without them.
    if (oskel.Shown() && calc.CalState == kStateResult && !WinsWithoutLogRules(calc)) {
        ui::Caution(this, QStringLiteral("このデータは出力できません！！"));
        return;
    }
    FrmFile f(this, 2);
    f.exec();
}

void FrmDravelo::OptEnv() {
    FrmEnv f(this, calc.env);
    f.exec();
    calc.env = f.env();
    WriteSettings();
}

void FrmDravelo::OptQuesEnv() {
    FrmQuesEnv f(this, ini.Ques.KihonhuMode, calc.QuesMode != 0);
    f.exec();
    ini.Ques.KihonhuMode = static_cast<int16_t>(f.kihonhuMode());
    WriteSettings();
}

}  // namespace dravelo
