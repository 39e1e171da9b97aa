// The component index answers every look-up as Form::component does: the first object of the name
// and kind in the form's order, nested ones included, null for a name or kind it does not hold.
#include "platform/componentIndex.h"
#include "platform/controls.h"
#include "platform/form.h"

#include <QVBoxLayout>
#include <gtest/gtest.h>

TEST(ComponentIndex, FindsWhatComponentFinds) {
    Form form(QStringLiteral("F99_03"));
    auto* layout = new QVBoxLayout(&form);
    auto* outer = form.add<Panel>(layout, QStringLiteral("Box"));
    auto* inner = new Panel(outer, QStringLiteral("Shared"));
    new Edit(inner, QStringLiteral("Shared")); // same name, another kind, nested deeper
    form.add<Edit>(layout, QStringLiteral("Shared"));
    new Label(inner, QStringLiteral("Deep"));

    const ComponentIndex index(form);
    for (const char* name : {"Box", "Shared", "Deep", "None"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(index.find<Panel>(name), form.component<Panel>(name));
        EXPECT_EQ(index.find<Edit>(name), form.component<Edit>(name));
        EXPECT_EQ(index.find<Label>(name), form.component<Label>(name));
    }
    EXPECT_EQ(index.find<Panel>("Shared"), inner);
    EXPECT_NE(index.find<Edit>("Shared"), nullptr);
    EXPECT_EQ(index.find<Label>("Box"), nullptr);
}
