/*
 * Opens the player chooser modally over the folder, converted to a filesystem path.
 */
#include "record_browser.h"

#include "frm_disp_rec_player.h"
#include "textfile/file_ops.h"

namespace quorint {

void OpenRecordBrowser(QWidget* parent, const QString& folder) {
    FrmDispRecPlayer w(parent, textfile::FilePath(folder.toStdString()));
    w.exec();
}

}  // namespace quorint
