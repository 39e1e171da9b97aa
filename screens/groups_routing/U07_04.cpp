/*
 * Builds the LCR Table Initialize window as a fixed arrangement of controls: a tool bar, an empty
 * title strip and a body grid whose rows pair a check box with the field it governs. The
 * constructor attaches no handler to any button, check box or edit, so nothing typed here reaches
 * the image. Only the close action is set. Every control is created once, here, and nothing else
 * in the class refers to one again.
 */
#include "screens/groups_routing/U07_04.h"

#include "platform/controls.h"
#include "platform/menus.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

TF07_04::TF07_04() : Form(QStringLiteral("F07_04")) {
    setCaption(QStringLiteral("LCR Table Initialize"));
    // The window is placed at the origin with a fixed 385 by 277 size before any layout is
    // attached.
    setBounds(0, 0, 385, 277);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    // The tool bar sits in its own panel, CoolBar1, with a one-pixel margin around it.
    auto* coolBar = add<Panel>(page, QStringLiteral("CoolBar1"));
    auto* bars = new QVBoxLayout(coolBar);
    bars->setContentsMargins(1, 1, 1, 1);
    auto* tools = new ToolBar(coolBar, QStringLiteral("ToolBar1"));
    bars->addWidget(tools);
    tools->addButton(QStringLiteral("ToolButton1"), QStringLiteral("&Refresh"), 1);
    tools->addButton(QStringLiteral("ToolButton2"), QStringLiteral("&Close"), 2);
    tools->addButton(QStringLiteral("ToolButton3"), QStringLiteral("&Help"));
    auto* title = add<Panel>(page, QStringLiteral("Panel1"));
    // The title strip keeps a 22-pixel height and gets no caption.
    title->setFixedHeight(22);

    auto* body = add<Panel>(page, QStringLiteral("Panel2"));
    // Stretch factor 1 gives the body all height the tool bar and title strip leave.
    page->setStretchFactor(body, 1);
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(4, 4, 4, 4);
    // Each zone z fills grid row z - 1: a check box in column 0 and a captioned panel in column 1.
    // For z = 2 that is CheckBox2 "DMT Zone 2" in row 1 beside Panel_Zone2 holding Edit_Zone2.
    for (int z = 1; z <= 3; ++z) {
        grid->addWidget(new CheckBox(body, QStringLiteral("CheckBox%1").arg(z),
                                     QStringLiteral("DMT Zone %1").arg(z)),
                        z - 1, 0);
        auto* zone = new Panel(body, QStringLiteral("Panel_Zone%1").arg(z),
                               QStringLiteral("  Day Zone %1").arg(z));
        zone->setAlignment(Qt::AlignLeft);
        zone->setFixedHeight(26);
        auto* row = new QHBoxLayout(zone);
        row->setContentsMargins(2, 1, 2, 1);
        // The leading stretch pushes the edit and its note to the right, leaving the left-aligned
        // caption room.
        row->addStretch(1);
        row->addWidget(new Edit(zone, QStringLiteral("Edit_Zone%1").arg(z)));
        row->addWidget(new Label(zone, QStringLiteral("Label_Zone%1").arg(z),
                                 QStringLiteral("Must be 6 Digits")));
        grid->addWidget(zone, z - 1, 1);
    }
    // The CO Group, Alternative DMT Index and All LCR rows take grid rows 3, 4 and 5, after the
    // three zone rows.
    grid->addWidget(new CheckBox(body, QStringLiteral("CheckBox4"), QStringLiteral("CO Group")), 3,
                    0);
    auto* coGroup = new QHBoxLayout;
    coGroup->addWidget(new Edit(body, QStringLiteral("Edit_COGroup")));
    coGroup->addWidget(new Label(body, QStringLiteral("Label_COGroup"), QStringLiteral("1 - 4")));
    grid->addLayout(coGroup, 3, 1);
    grid->addWidget(
        new CheckBox(body, QStringLiteral("CheckBox5"), QStringLiteral("Alternative DMT Index")), 4,
        0);
    auto* alternative = new QHBoxLayout;
    alternative->addWidget(new Edit(body, QStringLiteral("Edit_AltIndex")));
    alternative->addWidget(
        new Label(body, QStringLiteral("Label_AltIndex"), QStringLiteral("0 - 99")));
    grid->addLayout(alternative, 4, 1);
    grid->addWidget(new CheckBox(body, QStringLiteral("CheckBox6"), QStringLiteral("All LCR")), 5,
                    0);
    // Row 6 absorbs the spare height, so rows 0 to 5 stay packed at the top of the body.
    grid->setRowStretch(6, 1);

    // The window has no close handler: closing an MDI child of this kind minimizes it.
    onClose([](CloseAction& action) { action = CloseAction::Minimize; });
}
