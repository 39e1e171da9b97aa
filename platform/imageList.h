#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

class QPainter;

// Pictures addressed by index, as list views, tree views and tool buttons take them. An index
// that holds no picture shows none.
class ImageList {
public:
    ImageList() = default;
    ImageList(std::initializer_list<QIcon> icons) : m_icons(icons) {}

    int count() const { return int(m_icons.size()); }
    // The picture at index; a null icon when there is none.
    QIcon icon(int index) const;
    // Puts a picture at index; the list grows to hold it.
    void set(int index, const QIcon& icon);

private:
    std::vector<QIcon> m_icons;
};

// A picture drawn on a grid of 16 x 16 units, held at 16 and 32 pixels so that small and large
// icon views both show it sharp.
QIcon drawnIcon(const std::function<void(QPainter&)>& draw);

// A picture for an image list: a rounded tile of extent pixels in a colour with a short white mark.
QIcon markedTile(int extent, const QColor& color, const QString& mark);
