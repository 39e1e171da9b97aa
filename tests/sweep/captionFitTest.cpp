// Every screen of every edition at the default font, opened on the sample file as the menu tree
// opens it and refreshed, every page of its page controls in turn: no caption (label, panel, check
// box, radio button, group box, tab, grid or list heading) is cut short or drawn over another
// caption or under a control, no control is hidden under another or cut off by the window's edge
// (nor an edit, combo box or button by the edge of the panel that holds it), and what a user
// reads in the controls shows whole: a closed combo box's longest item, an edit's text, a list's
// lines (or the list scrolls to them).
// With QVT_CAPTION_PICTURES set to a folder, each screen's pages are saved there as pictures for
// a person to look at.
#include "tests/sweep/sweepHarness.h"

#include "tests/sweep/expectedFindings.h"

#include "builds/screenList.h"
#include "platform/captionFit.h"
#include "platform/controls.h"
#include "platform/stringGrid.h"
#include "shell/screenFrame.h"
#include "shell/screenRegistry.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/sampleDb.h"
#include "tests/shell/shellFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/textRoom.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QListView>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A caption as drawn: "&" marks an accelerator and is not shown, "&&" shows one "&".
QString shown(QString caption) {
    caption.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    return caption;
}

// Captions side by side keep this much room between them.
constexpr int kGap = 3;

// One caption of the window: the place it may take and where its text is drawn, in the window's
// coordinates, and the size its text needs.
struct Caption {
    QWidget* owner;
    QString text;
    QRect room;
    QRect drawn;
    QSize needed;
};

QRect inWindow(const QWidget* widget, const QRect& rect, const QWidget* window) {
    return QRect(widget->mapTo(window, rect.topLeft()), rect.size());
}

// The size a text of one or more lines takes; blanks at a line's end take no room.
QSize textSize(const QFontMetrics& metrics, const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (QString line : lines) {
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);
        width = std::max(width, metrics.horizontalAdvance(line));
    }
    return {width, metrics.height() + int(lines.size() - 1) * metrics.lineSpacing()};
}

// The rectangle of what a widget paints on its ground (its own painting, no children) within
// area.
QRect paintedRect(QWidget* w, const QRect& area) {
    const QColor ground = w->palette().color(w->backgroundRole());
    QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(ground);
    w->render(&image, {}, {}, QWidget::DrawWindowBackground);
    QRect painted;
    for (int y = std::max(area.top(), 0); y <= std::min(area.bottom(), image.height() - 1); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = std::max(area.left(), 0); x <= std::min(area.right(), image.width() - 1); ++x)
            if (line[x] != ground.rgba()) painted |= QRect(x, y, 1, 1);
    }
    return painted;
}

// The captions a widget draws itself; none for an empty or hidden one.
std::vector<Caption> captionsOf(QWidget* w, const QWidget* window) {
    std::vector<Caption> captions;
    const QFontMetrics metrics = w->fontMetrics();
    // A line of text drawn with the alignment in room (it may reach beyond it).
    auto add = [&](const QString& text, const QRect& room, Qt::Alignment alignment) {
        if (text.trimmed().isEmpty()) return;
        const QSize needed = textSize(metrics, text);
        const QRect drawn = QStyle::alignedRect(Qt::LeftToRight, alignment, needed, room);
        captions.push_back(
            {w, text, inWindow(w, room, window), inWindow(w, drawn, window), needed});
    };
    if (auto* label = dynamic_cast<Label*>(w)) {
        if (label->wordWrap()) {
            const QRect room = label->contentsRect();
            const QRect needed = metrics.boundingRect(room, int(Qt::TextWordWrap), label->text());
            const QRect drawn(room.topLeft(), needed.size());
            captions.push_back({w, label->text(), inWindow(w, room, window),
                                inWindow(w, drawn, window), QSize(room.width(), needed.height())});
        } else {
            add(label->text(), label->contentsRect(), label->alignment());
        }
    } else if (auto* panel = dynamic_cast<Panel*>(w)) {
        const QString text = shown(panel->caption());
        if (text.trimmed().isEmpty()) return captions;
        const QRect room = panel->contentsRect().adjusted(2, 0, -2, 0);
        // Where the panel puts its caption shows in what it paints inside its frame.
        const QRect drawn = paintedRect(panel, panel->contentsRect());
        if (drawn.isEmpty()) return captions;
        // The panel breaks a long caption or draws it smaller where that makes it fit.
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
        const CaptionFit fit =
            fitCaption(text, room.size(), panel->font(), QApplication::font(panel), flags);
        const QSize needed = QFontMetrics(fit.font)
                                 .boundingRect(QRect(QPoint(), room.size()), fit.flags, text)
                                 .size();
        captions.push_back(
            {w, text, inWindow(w, room, window), inWindow(w, drawn, window), needed});
    } else if (dynamic_cast<QCheckBox*>(w) || dynamic_cast<QRadioButton*>(w)) {
        auto* button = static_cast<QAbstractButton*>(w);
        QStyleOptionButton option;
        option.initFrom(button);
        const auto contents = dynamic_cast<QCheckBox*>(w) ? QStyle::SE_CheckBoxContents
                                                          : QStyle::SE_RadioButtonContents;
        add(shown(button->text()), button->style()->subElementRect(contents, &option, button),
            Qt::AlignLeft | Qt::AlignVCenter);
    } else if (auto* group = dynamic_cast<QGroupBox*>(w)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, group);
        // The title may take the box's width less the frame's corners.
        add(shown(group->title()),
            QRect(label.left(), label.top(), group->width() - 2 * label.left(), label.height()),
            Qt::AlignLeft | Qt::AlignVCenter);
    }
    return captions;
}

// "Grid1 heading 2 "New Station Number" is cut (118 wide, needs 129)".
QString cutText(const QString& where, const QString& text, int width, int needed) {
    return QStringLiteral("%1 \"%2\" is cut (%3 wide, needs %4)")
        .arg(where, text)
        .arg(width)
        .arg(needed);
}

// Headings of a grid (its fixed row) wider than their columns.
QStringList cutHeadings(const StringGrid* grid) {
    QStringList found;
    if (grid->fixedRows() == 0) return found;
    const auto* corner = grid->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    for (int col = 0; col < grid->colCount(); ++col) {
        const int width = grid->colWidth(col);
        const QString text = grid->cell(col, 0);
        if (width <= 0 || text.isEmpty()) continue;
        // The corner cell draws the fixed column's heading in its own font.
        const QFontMetrics metrics = col < grid->fixedCols() && corner
                                         ? corner->fontMetrics()
                                         : grid->horizontalHeader()->fontMetrics();
        // A heading is drawn two pixels in from each side of its column.
        const int needed = metrics.horizontalAdvance(text) + 4;
        if (needed > width)
            found += cutText(grid->objectName() + QStringLiteral(" heading %1").arg(col), text,
                             width, needed);
    }
    return found;
}

// The name of the nearest control holding a widget.
QString ownerName(const QWidget* w) {
    while (w && w->objectName().isEmpty())
        w = w->parentWidget();
    return w ? w->objectName() : QString();
}

// Column headings of a list (a header of its own, not a string grid's) wider than their columns or
// beyond the list's width.
QStringList cutColumnHeadings(const QHeaderView* header) {
    QStringList found;
    if (header->orientation() != Qt::Horizontal || !header->model()) return found;
    const QFontMetrics metrics = header->fontMetrics();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int section = 0; section < header->count(); ++section) {
        const QString text =
            header->model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
        const int width = header->sectionSize(section);
        if (header->isSectionHidden(section) || width <= 0 || text.isEmpty()) continue;
        const int needed = metrics.horizontalAdvance(text) + 2 * margin;
        const QString where = ownerName(header) + QStringLiteral(" column %1").arg(section);
        if (header->sectionViewportPosition(section) + needed > header->viewport()->width())
            found += QStringLiteral("%1 \"%2\" reaches beyond the list").arg(where, text);
        if (needed > width) found += cutText(where, text, width, needed);
    }
    return found;
}

// Tabs whose captions are cut short.
QStringList cutTabs(const QTabBar* tabs) {
    QStringList found;
    const QFontMetrics metrics = tabs->fontMetrics();
    const int padding = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
    for (int i = 0; i < tabs->count(); ++i) {
        if (!tabs->isTabVisible(i)) continue;
        const QString text = shown(tabs->tabText(i));
        const int needed = metrics.horizontalAdvance(text) + padding;
        if (needed > tabs->tabRect(i).width())
            found += cutText(QStringLiteral("tab"), text, tabs->tabRect(i).width(), needed);
    }
    return found;
}

// A one-line edit's text wider than the place it is drawn in (the user reads its end alone).
QStringList cutEditText(const QLineEdit* edit) {
    if (edit->text().isEmpty() || edit->echoMode() != QLineEdit::Normal) return {};
    const int width = editTextRoom(edit);
    const int needed = edit->fontMetrics().horizontalAdvance(edit->displayText());
    if (needed <= width) return {};
    return {cutText(ownerName(edit), edit->displayText(), width, needed)};
}

// A combo box's longest item wider than the box shows it closed.
QStringList cutComboItem(const QComboBox* combo) {
    QString longest;
    int needed = 0;
    const QFontMetrics metrics =
        combo->lineEdit() ? combo->lineEdit()->fontMetrics() : combo->fontMetrics();
    for (int i = 0; i < combo->count(); ++i)
        if (const int w = metrics.horizontalAdvance(combo->itemText(i)); w > needed) {
            needed = w;
            longest = combo->itemText(i);
        }
    if (longest.isEmpty()) return {};
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    // An editable box's edit keeps two pixels free on each side, a list draws one in.
    const int width = field.width() - (combo->isEditable() ? 4 : 2);
    if (needed <= width) return {};
    return {cutText(combo->objectName() + QStringLiteral(" item"), longest, width, needed)};
}

// Lines of a list or a list view drawn cut within their column, or reaching beyond the list where
// it does not scroll to them.
QStringList cutLines(QAbstractItemView* view) {
    QStringList found;
    const QAbstractItemModel* model = view->model();
    if (!model) return found;
    auto* tree = dynamic_cast<QTreeView*>(view);
    auto* list = dynamic_cast<QListView*>(view);
    if (!tree && !list) return found;
    const QString where = ownerName(view);
    // How far the list scrolls: a bar stepping by items brings each one into view.
    const QScrollBar* bar = view->horizontalScrollBar();
    int reach = view->viewport()->width();
    if (view->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && bar->maximum() > 0)
        reach = view->horizontalScrollMode() == QAbstractItemView::ScrollPerItem
                    ? INT_MAX
                    : reach + bar->maximum() - bar->value();
    // Large icons stand over their texts.
    const bool pictureBeside = !list || list->viewMode() != QListView::IconMode;
    const QFontMetrics metrics = view->fontMetrics();
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (tree && tree->isRowHidden(row, {})) continue;
        for (int col = 0; col < model->columnCount(); ++col) {
            if (tree ? tree->isColumnHidden(col) : col != list->modelColumn()) continue;
            const QModelIndex index = model->index(row, col);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.trimmed().isEmpty()) continue;
            const QRect rect = view->visualRect(index);
            if (rect.isEmpty()) continue;
            // The place the style draws its text in: the item less its picture and margins.
            QStyleOptionViewItem option;
            option.initFrom(view);
            option.rect = rect;
            option.text = text;
            option.features = QStyleOptionViewItem::HasDisplay;
            option.icon = qvariant_cast<QIcon>(index.data(Qt::DecorationRole));
            if (!option.icon.isNull()) {
                option.features |= QStyleOptionViewItem::HasDecoration;
                const int extent =
                    view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
                option.decorationSize =
                    view->iconSize().isValid() ? view->iconSize() : QSize(extent, extent);
            }
            option.decorationPosition =
                pictureBeside ? QStyleOptionViewItem::Left : QStyleOptionViewItem::Top;
            option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
            const QRect room =
                view->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, view);
            const int width = room.width() - 2 * margin;
            const int needed = metrics.horizontalAdvance(text);
            const QString line = where + QStringLiteral(" line %1").arg(row);
            if (needed > width)
                found += cutText(line, text, width, needed);
            else if (room.left() + margin + needed > reach)
                found += QStringLiteral("%1 \"%2\" reaches beyond the list").arg(line, text);
        }
    }
    return found;
}

QString describe(const Caption& c) {
    QString text = c.text;
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QStringLiteral("%1 \"%2\"").arg(c.owner->objectName(), text);
}

// Whether a widget hides what lies under it: a shown control that paints its ground; labels,
// check boxes and radio buttons draw their text on the ground they lie on.
bool covers(const QWidget* w) {
    if (!w->isVisible() || w->isWindow()) return false;
    const bool seeThrough = dynamic_cast<const QLabel*>(w) || dynamic_cast<const QCheckBox*>(w) ||
                            dynamic_cast<const QRadioButton*>(w);
    return !seeThrough || w->autoFillBackground();
}

// The shown controls that hide what lies under them and are stacked above the widget or above one
// of its parents up to the window.
std::vector<const QWidget*> widgetsAbove(const QWidget* w, const QWidget* window) {
    std::vector<const QWidget*> above;
    for (; w != window; w = w->parentWidget()) {
        const QObjectList& siblings = w->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size(); ++i)
            if (auto* sibling = qobject_cast<const QWidget*>(siblings[i]);
                sibling && covers(sibling))
                above.push_back(sibling);
    }
    return above;
}

// What is cut or overprinted on the page of a window shown now; the window shows what lies in
// its client area.
QStringList captionFaults(QWidget* window, const QRect& client, int code) {
    std::vector<Caption> captions;
    std::vector<QWidget*> shownWidgets;
    QStringList faults;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        shownWidgets.push_back(w);
        for (const Caption& c : captionsOf(w, window))
            captions.push_back(c);
        if (auto* grid = dynamic_cast<StringGrid*>(w)) {
            faults += cutHeadings(grid);
            // The headings laid over a grid without a heading row do not scroll with it.
            if (grid->fixedRows() == 0 && grid->horizontalScrollBar()->isVisible())
                faults += grid->objectName() + QStringLiteral(" scrolls its columns from under "
                                                              "their headings");
        }
        if (auto* tabs = dynamic_cast<QTabBar*>(w)) faults += cutTabs(tabs);
        if (auto* combo = dynamic_cast<QComboBox*>(w))
            if (const QStringList cut = cutComboItem(combo);
                !cut.isEmpty() && !expectedFinding(Property::ShownWhole, code, combo->objectName()))
                faults += cut;
        // An editable combo box's own edit is judged by its longest item.
        if (auto* edit = dynamic_cast<QLineEdit*>(w);
            edit && !dynamic_cast<QComboBox*>(edit->parentWidget()))
            faults += cutEditText(edit);
        if (auto* view = dynamic_cast<QAbstractItemView*>(w);
            view && !dynamic_cast<StringGrid*>(view))
            faults += cutLines(view);
        if (auto* header = dynamic_cast<QHeaderView*>(w);
            header && !dynamic_cast<StringGrid*>(header->parentWidget()))
            faults += cutColumnHeadings(header);
        // A control a quarter or more hidden under another (rows pressed together overlap
        // their edges a little).
        if (dynamic_cast<QLineEdit*>(w) || dynamic_cast<QComboBox*>(w) ||
            dynamic_cast<QAbstractButton*>(w)) {
            const QRect area = inWindow(w, w->rect(), window);
            for (const QWidget* above : widgetsAbove(w, window)) {
                const QRect hidden = inWindow(above, above->rect(), window) & area;
                if (4 * hidden.width() * hidden.height() >= area.width() * area.height())
                    faults +=
                        w->objectName() + QStringLiteral(" lies under ") + above->objectName();
            }
        }
        // A control cut off by the window's edge, or by the edge of the panel that holds it.
        if (!client.contains(inWindow(w, w->rect(), window)))
            faults += w->objectName() + QStringLiteral(" reaches beyond the window");
        else if ((dynamic_cast<QLineEdit*>(w) || dynamic_cast<QComboBox*>(w) ||
                  dynamic_cast<QAbstractButton*>(w)) &&
                 w->parentWidget() && !w->parentWidget()->rect().contains(w->geometry()) &&
                 !expectedFinding(Property::ShownWhole, code, w->objectName()))
            faults += w->objectName() + QStringLiteral(" reaches beyond ") +
                      w->parentWidget()->objectName();
    }
    for (const Caption& c : captions) {
        // The place the caption may take: its own room within every parent, in the client area.
        QRect room = c.room;
        for (const QWidget* p = c.owner->parentWidget(); p && p != window; p = p->parentWidget())
            room &= inWindow(p, p->rect(), window);
        room &= client;
        if (c.needed.width() > room.width() || c.needed.height() > room.height())
            faults += describe(c) + QStringLiteral(" is cut (needs %1 x %2, has %3 x %4)")
                                        .arg(c.needed.width())
                                        .arg(c.needed.height())
                                        .arg(room.width())
                                        .arg(room.height());
    }
    for (size_t i = 0; i < captions.size(); ++i)
        for (size_t j = i + 1; j < captions.size(); ++j)
            if (captions[i].owner != captions[j].owner &&
                captions[i].drawn.adjusted(-kGap, 0, kGap, 0).intersects(captions[j].drawn))
                faults +=
                    describe(captions[i]) + QStringLiteral(" overlaps ") + describe(captions[j]);
    // A caption under a control laid on its panel or group box, or under a control stacked above
    // it or above one of its parents.
    for (const Caption& c : captions) {
        for (QWidget* child : c.owner->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (covers(child) && inWindow(child, child->rect(), window).intersects(c.drawn))
                faults += describe(c) + QStringLiteral(" lies under ") + child->objectName();
        for (const QWidget* above : widgetsAbove(c.owner, window))
            if (inWindow(above, above->rect(), window).intersects(c.drawn))
                faults += describe(c) + QStringLiteral(" lies under ") + above->objectName();
    }
    return faults;
}

// What is cut or overprinted on a screen, every page of its page controls shown in turn. With a
// picture name, each page is saved as a picture: "name.png" the page shown first,
// "name_PageControl1_2.png" the others.
QStringList screenFaults(ProgrammingScreen* screen, int code, const QString& picture) {
    QRect client = screen->rect();
    if (QMdiSubWindow* frame = screen->subWindow())
        client &= QRect(screen->mapFrom(frame, frame->contentsRect().topLeft()),
                        frame->contentsRect().size());
    QStringList faults = captionFaults(screen, client, code);
    for (PageControl* pages : screen->findChildren<PageControl*>()) {
        if (!pages->isVisible()) continue;
        const int shownPage = pages->currentIndex();
        for (int i = 0; i < pages->count(); ++i) {
            if (i == shownPage || !pages->isTabVisible(i)) continue;
            pages->setCurrentIndex(i);
            QApplication::processEvents();
            faults += captionFaults(screen, client, code);
            if (!picture.isEmpty())
                saveFormPicture(
                    screen,
                    QStringLiteral("%1_%2_%3.png").arg(picture, pages->objectName()).arg(i));
        }
        pages->setCurrentIndex(shownPage);
    }
    if (!picture.isEmpty()) saveFormPicture(screen, picture + QStringLiteral(".png"));
    faults.removeDuplicates();
    return faults;
}

// Opens one screen on the sample file loaded afresh and reports what is cut or overprinted.
std::string captionFaultsOf(TestShell& shell, const SweepCase& c) {
    loadFileImage(sampleDbBytes(c.edition));
    registerScreens();
    std::string problems;
    ProgrammingScreen* screen = openScreenByMenu(shell, c.code);
    if (!screen) {
        problems = "\n  the screen did not open";
    } else {
        screen->RefreshBtnClick();
        QApplication::processEvents();
        const char* folder = std::getenv("QVT_CAPTION_PICTURES");
        const QString picture = folder ? QString::fromLocal8Bit(folder) + QLatin1Char('/') +
                                             QString::fromStdString(caseName(c))
                                       : QString();
        for (const QString& fault : screenFaults(screen, c.code, picture))
            problems += "\n  " + fault.toStdString();
        screen->closeForm();
        reportStaleEntries(Property::ShownWhole, c.code, {});
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clearScreenClasses();
    return problems.empty() ? problems : caseName(c) + problems;
}

class CaptionFit : public ::testing::TestWithParam<Edition> {};

TEST_P(CaptionFit, NoCaptionIsCutOrDrawnOverAnother) {
    const Edition edition = GetParam();
    const std::vector<SweepCase> cases = sweepCases(edition);
    sampleDbBytes(edition); // made before the shell: making it resets the session
    TestShell shell(edition);
    shell.dialogs.improvise([](ScriptedDialogs::Kind kind, const QString&) {
        return kind == ScriptedDialogs::Input ? std::nullopt : std::optional<QString>(QString());
    });
    std::string faults;
    for (const SweepCase& c : cases)
        if (const std::string found = captionFaultsOf(shell, c); !found.empty())
            faults += "\n" + found;
    EXPECT_TRUE(faults.empty()) << faults;
}

INSTANTIATE_TEST_SUITE_P(Sample, CaptionFit, ::testing::ValuesIn(sweepEditions()),
                         [](const ::testing::TestParamInfo<Edition>& info) {
                             return std::string(editionName(info.param));
                         });

} // namespace
