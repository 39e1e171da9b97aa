#include "tests/screens/stationFixture.h"

#include "builds/screenList.h"
#include "dbimage/dbImage.h"
#include "dbimage/digitCodec.h"
#include "dbimage/stationRecord.h"
#include "dbimage/stationWorkTable.h"
#include "platform/views.h"
#include "shell/mainForm.h"
#include "shell/screenOpening.h"
#include "tests/fixtures/memoryImage.h"

#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

StationShell::StationShell(Edition edition) : shell(edition) {
    registerScreens();
    installBlankImage();
    for (int port = 1; port <= NO_OF_STNS(); ++port)
        set_stn_logical_no(port, numberCode(numberOf(port)));
}

StationShell::~StationShell() { clearScreenClasses(); }

TF02_01* StationShell::openStationId() {
    OpenScreenByMenuCode(201);
    return dynamic_cast<TF02_01*>(shell.main->clientArea()->findForm(QStringLiteral("F02_01")));
}

TF02_02* StationShell::openStationAttribute() {
    OpenScreenByMenuCode(202);
    return dynamic_cast<TF02_02*>(shell.main->clientArea()->findForm(QStringLiteral("F02_02")));
}

QStringList StationShell::lastLog(int n) const {
    const QStringList lines = shell.logLines();
    return lines.mid(lines.size() - n);
}

uint16_t numberCode(const QString& text) { return text_to_number_code(text.toStdString()); }

void clickRow(ListView* list, int row) {
    QAbstractItemView* view = list->view();
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

namespace {

// Puts bytes of the image's size in place of the image, keeping its buffer.
void restoreImage(const Bytes& bytes) {
    std::memcpy(dbImage().data.get(), bytes.data(), bytes.size());
    RebuildStationWorkTable();
}

} // namespace

void expectOnlyChanges(const Bytes& before, const std::function<void()>& expected) {
    const Bytes after = imageBytes();
    ASSERT_EQ(before.size(), after.size());
    restoreImage(before);
    expected();
    const uint8_t* wanted = dbImage().data.get();
    if (std::memcmp(wanted, after.data(), after.size()) != 0) {
        std::string differences;
        for (size_t i = 0, shown = 0; i < after.size() && shown < 10; ++i)
            if (wanted[i] != after[i]) {
                differences += " 0x" + QString::number(i, 16).toStdString() + ": " +
                               std::to_string(after[i]) + " not " + std::to_string(wanted[i]) + ";";
                ++shown;
            }
        ADD_FAILURE() << "unexpected image changes:" << differences;
    }
    restoreImage(after);
}
