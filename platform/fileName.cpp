#include "platform/fileName.h"

#include "platform/views.h"

#include <QFile>

QString shownName(const std::filesystem::path& path) {
    QString text = QString::fromUtf8(path.native());
    for (QChar& c : text) {
        if (c.unicode() < 0x20)
            c = QChar(0x2400 + c.unicode());
        else if (c.unicode() == 0x7F)
            c = QChar(0x2421);
    }
    return text;
}

std::filesystem::path typedPath(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

std::filesystem::path typedPath(const QString& text, const std::filesystem::path& known) {
    // The longest leading part of the known path whose text begins the typed one.
    std::filesystem::path part = known;
    for (; !part.empty(); part = part.parent_path()) {
        const QString shown = shownName(part);
        if (text == shown) return part;
        const bool separated = shown.endsWith(QLatin1Char('/'));
        if (text.startsWith(shown + (separated ? QString() : QStringLiteral("/"))))
            return part / typedPath(text.mid(shown.size() + (separated ? 0 : 1)));
        if (part == part.parent_path()) break;
    }
    return typedPath(text);
}

QByteArray pathBytes(const std::filesystem::path& path) {
    return QByteArray::fromStdString(path.native());
}

std::filesystem::path pathOfBytes(const QByteArray& bytes) { return bytes.toStdString(); }

int addFileRow(ListView* list, const std::filesystem::path& name, const QStringList& subItems,
               int imageIndex) {
    const int row = list->addItem(shownName(name), subItems, imageIndex);
    list->setItemData(row, pathBytes(name));
    return row;
}

std::filesystem::path fileRowName(const ListView* list, int row) {
    return pathOfBytes(list->itemData(row).toByteArray());
}
