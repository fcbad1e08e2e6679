#include "engine/Art.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <bitset>
#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>

#include "engine/Assets.h"
#include "engine/private/Qt.h"
#include "engine/private/Svg.h"

namespace engine {
namespace {

constexpr Dye teals{0xD0F0F0, 0x80D8D8, 0x40B8B8, 0x309898, 0x206868};

/// Shapes are kept at this many pixels to a unit whatever the screen, so that hits never depend on it.
constexpr double shapeScale = 0.5;
/// They are read in tiles, so that a touch on a backdrop does not render all of it.
constexpr int tileSide = 64;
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

using Tile = std::bitset<tileSide * tileSide>;
using TileKey = std::tuple<std::string, int, int>;

Tile readTile(const TileKey& key) {
    const auto& [path, column, row] = key;
    QImage image(tileSide, tileSide, QImage::Format_ARGB32_Premultiplied);
    render({path}, shapeScale, shapeScale, QPoint(column, row) * tileSide, image);
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
    Tile painted;
    for (std::size_t i = 0; i < painted.size(); ++i) painted[i] = qAlpha(pixels[i]) >= faintestPaint;
    return painted;
}

/// The files never change, so what is read from one is kept for the life of the process.
template <auto read, class Key>
const auto& remembered(const Key& key) {
    static std::mutex mutex;
    static std::map<Key, decltype(read(key))> known;
    const std::lock_guard lock(mutex);
    const auto entry = known.find(key);
    return (entry != known.end() ? entry : known.emplace(key, read(key)).first)->second;
}

}  // namespace

Rect Art::box() const {
    return remembered<readViewBox>(path);
}

bool Art::covers(Point point) const {
    if (!box().contains(point)) return false;
    const Point pixel = point * shapeScale;
    const auto whole = [](double value) { return static_cast<int>(std::floor(value)); };
    const int column = whole(pixel.x / tileSide);
    const int row = whole(pixel.y / tileSide);
    const Tile& tile = remembered<readTile>(TileKey{path, column, row});
    return tile[(whole(pixel.y) - row * tileSide) * tileSide + whole(pixel.x) - column * tileSide];
}

void render(const Art& art, double scaleX, double scaleY, QPoint corner, QImage& image) {
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer renderer(art.dye ? dyed(fileOf(art.path), *art.dye) : fileOf(art.path));
    renderer.setViewBox(toQt(art.box()));
    renderer.render(&painter, toQt(Matrix::scaling(scaleX, scaleY).map(art.box())).translated(-corner));
}

}  // namespace engine
