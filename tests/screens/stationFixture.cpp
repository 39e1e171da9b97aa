#include "tests/screens/stationFixture.h"

#include "builds/screenList.h"
#include "dbimage/digitCodec.h"
#include "dbimage/stationRecord.h"
#include "platform/views.h"
#include "shell/mainForm.h"
#include "shell/screenOpening.h"
#include "tests/fixtures/memoryImage.h"

#include <QTest>
#include <gtest/gtest.h>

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

void expectOnlyChanges(const Bytes& before, const std::function<void()>& expected) {
    const Bytes after = imageBytes();
    installImage(before);
    expected();
    const Bytes wanted = imageBytes();
    installImage(after);
    ASSERT_EQ(wanted.size(), after.size());
    std::string differences;
    for (size_t i = 0; i < after.size() && differences.size() < 400; ++i)
        if (wanted[i] != after[i])
            differences += " 0x" + QString::number(i, 16).toStdString() + ": " +
                           std::to_string(after[i]) + " not " + std::to_string(wanted[i]) + ";";
    EXPECT_TRUE(differences.empty()) << differences;
}
