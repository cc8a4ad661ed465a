/*
 * Keeps pictures in the order they are added and hands them out by a number starting at 1.
 */
#include "platform/ui/ImageList.h"

#include <stdexcept>

namespace ui {

ImageList::ImageList(Control* parent, std::string name)
    : Control(parent, std::move(name), Kind::ImageList)
{
    m_visible = false;
}

void ImageList::add(Picture picture)
{
    m_pictures.push_back(std::move(picture));
}

const Picture& ImageList::picture(int number) const
{
    // An empty list rejects every number; number 1 reads element 0.
    if (number < 1 || number > count())
        throw std::out_of_range("picture " + std::to_string(number) + " outside 1 to " + std::to_string(count()) + " of " + name());
    return m_pictures[static_cast<std::size_t>(number - 1)];
}

}
