#include "screens/co_isdn/U07_204.h"

#include "dbimage/digitCodec.h"
#include "dbimage/extensionTables.h"
#include "dbimage/validators.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "shell/gridHeadings.h"

#include <string>

namespace {

enum LocalCodeColumn { LocalBinCol, LocalCodeCol };

constexpr int kBins = 16;
constexpr int kLocalCodeDigits = 5;

QString localCodeText(int entry) {
    return QString::fromStdString(
        digit_string_to_text(digitBytes(get_tbl_local_code(entry)), kLocalCodeDigits));
}

} // namespace

TF07_204::TF07_204()
    : ProgrammingScreen({.formName = QStringLiteral("F07_204"),
                         .caption = QStringLiteral("Local Code Table"),
                         .pgmText = QStringLiteral("(PGM204)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(273, 427),
                         .helpButton = true,
                         .helpHidden = true,
                         .refreshName = QStringLiteral("ToolButton1"),
                         .updateName = QStringLiteral("UpdateBtn"),
                         .closeName = QStringLiteral("ToolButton2")}) {
    addTitlePanel(body(), QStringLiteral("Panel1"), QStringLiteral("Local Code Table (PGM204)"));
    m_grid = add<StringGrid>(nullptr, QStringLiteral("StringGrid1"), 2, kBins);
    m_grid->setFixed(1, 0);
    m_grid->setColWidth(LocalBinCol, 34);
    m_grid->setColWidth(LocalCodeCol, 210);
    m_grid->setEditing(true);
    addColumnHeadings(this, body(), m_grid,
                      {{"Panel2", "No"}, {"Panel3", "Value", "Value ( MAX 5 Digits, '* ', '#' )"}});
    body()->addWidget(m_grid, 1);
    onCreate([this] { FormCreate(); });
}

void TF07_204::FormCreate() {
    for (int row = 0; row < kBins; ++row)
        m_grid->setCell(LocalBinCol, row, QString::number(row + 1));
}

bool TF07_204::ReadDbImage() {
    for (int row = 0; row < kBins; ++row)
        m_grid->setCell(LocalCodeCol, row, localCodeText(row));
    return true;
}

bool TF07_204::WriteDbImage() {
    for (int row = 0; row < kBins; ++row) {
        const QString text = m_grid->cell(LocalCodeCol, row);
        const std::string digits = text.toStdString();
        if (text.size() > kLocalCodeDigits || !IsDialBuffer(digits.data(), int(digits.size()))) {
            refuseCell(m_grid, LocalCodeCol, row,
                       QStringLiteral("BIN%1- Local Code error").arg(row + 1));
            continue;
        }
        // An untouched code keeps its bytes, the ones after its end mark included.
        if (text == localCodeText(row)) continue;
        std::string bytes((kLocalCodeDigits + 1) / 2, '\0');
        text_to_digit_string(digits, {reinterpret_cast<uint8_t*>(bytes.data()), bytes.size()},
                             kLocalCodeDigits);
        set_tbl_local_code(row, bytes);
    }
    return true;
}
