/*
 * Checks that showModal returns only once the form closes itself, here through its OK button
 * clicked from a zero-delay timer, and that the same form object can be shown modally again
 * afterwards.
 */
#include "platform/modalForm.h"

#include "platform/controls.h"
#include "platform/form.h"

#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

class TOkBox : public Form {
public:
    TOkBox() : Form(QStringLiteral("OkBox")) {
        auto* page = new QVBoxLayout(this);
        ok = add<Button>(page, QStringLiteral("OKButton"), QStringLiteral("OK"));
        ok->onClick([this] { closeForm(); });
    }
    Button* ok;
};

} // namespace

TEST(ModalForm, ReturnsWhenTheFormIsClosedAndCanBeShownAgain) {
    TOkBox* box = createForm<TOkBox>(nullptr);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        bool modalWhileShown = false;
        // The zero-delay timer fires from inside showModal, while the form is up, so it sees the
        // form shown and modal before closing it.
        QTimer::singleShot(0, box, [&] {
            modalWhileShown = box->isModal() && box->formVisible();
            box->ok->click();
        });
        showModal(box);
        EXPECT_TRUE(modalWhileShown);
        EXPECT_FALSE(box->formVisible());
        EXPECT_FALSE(box->isModal());
    }
    delete box;
}
