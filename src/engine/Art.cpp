#include "engine/Art.h"

#include <QBitArray>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "engine/Assets.h"
#include "engine/private/Qt.h"
#include "engine/private/Svg.h"

namespace engine {
namespace {

constexpr Dye teals{0xD0F0F0, 0x80D8D8, 0x40B8B8, 0x309898, 0x206868};

/// Shapes are kept at this many pixels to a unit whatever the screen, so that hits never depend on it.
constexpr double shapeScale = 0.5;
constexpr int faintestPaint = 24;

QByteArray fileOf(const std::string& path) {
    const auto bytes = asset("art/" + path + ".svg");
    if (!bytes) throw std::out_of_range("there is no picture named " + path);
    return QByteArray::fromRawData(bytes->data(), static_cast<qsizetype>(bytes->size()));
}

QByteArray dyed(QByteArray svg, const Dye& dye) {
    const auto hex = [](Color color) { return QColor::fromRgb(color).name().toLatin1(); };
    for (const auto shade : {&Dye::pale, &Dye::light, &Dye::base, &Dye::shade, &Dye::outline}) {
        svg.replace(hex(teals.*shade).toUpper(), hex(dye.*shade));
    }
    return svg;
}

// Reading only the first tag is far quicker than loading the picture, which may never be painted.
Rect readViewBox(const std::string& path) {
    QXmlStreamReader xml(fileOf(path).left(2048));
    xml.readNextStartElement();
    const auto numbers = xml.attributes().value("viewBox").toString().simplified().split(' ');
    if (numbers.size() == 4)
        return {numbers[0].toDouble(), numbers[1].toDouble(), numbers[2].toDouble(), numbers[3].toDouble()};
    // The installed flags give only their size.
    return {0, 0, xml.attributes().value("width").toDouble(), xml.attributes().value("height").toDouble()};
}

struct Shape {
    QSize size;
    QBitArray painted;
};

Shape readShape(const std::string& path) {
    const QImage image = rasterise({path}, shapeScale, shapeScale);
    Shape shape{image.size(), QBitArray(image.width() * image.height())};
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
    for (qsizetype i = 0; i < shape.painted.size(); ++i)
        shape.painted.setBit(i, qAlpha(pixels[i]) >= faintestPaint);
    return shape;
}

/// The files never change, so what is read from one is kept for the life of the process.
template <auto read>
const auto& remembered(const std::string& path) {
    static std::mutex mutex;
    static std::unordered_map<std::string, decltype(read(path))> known;
    const std::lock_guard lock(mutex);
    const auto entry = known.find(path);
    return (entry != known.end() ? entry : known.emplace(path, read(path)).first)->second;
}

}  // namespace

Rect Art::box() const {
    return remembered<readViewBox>(path);
}

bool Art::covers(Point point) const {
    const Rect area = box();
    if (!area.contains(point)) return false;
    const Shape& shape = remembered<readShape>(path);
    const int x = std::min(static_cast<int>((point.x - area.x) * shapeScale), shape.size.width() - 1);
    const int y = std::min(static_cast<int>((point.y - area.y) * shapeScale), shape.size.height() - 1);
    return shape.painted.testBit(y * shape.size.width() + x);
}

QImage rasterise(const Art& art, double scaleX, double scaleY) {
    const QRectF area(0, 0, art.box().width * scaleX, art.box().height * scaleY);
    const auto whole = [](double length) { return std::max(1, static_cast<int>(std::ceil(length - 0.01))); };
    QImage image(whole(area.width()), whole(area.height()), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer renderer(art.dye ? dyed(fileOf(art.path), *art.dye) : fileOf(art.path));
    renderer.setViewBox(toQt(art.box()));
    renderer.render(&painter, area);
    return image;
}

}  // namespace engine
