#include "server/Catalogue.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "server/Samples.h"

namespace server {
namespace {

constexpr double pixelsPerUnit = 1.28;

}  // namespace

const std::vector<Game>& catalogue() {
    static const std::vector<Game> games = {
        {1, "bunny", "Bunny Grows Carrots", true}, {2, "rocket", "Rocket to Bedtime"},
        {3, "puppy", "Puppy Needs a Bath"},        {4, "dino", "Dino Learns to Dance", true},
        {5, "penguin", "Penguin's Warm Scarf"},    {6, "ice_cream", "One More Scoop"},
        {7, "frog", "Lily Pad Leapfrog"},          {8, "train", "Toot Goes to Town"},
        {9, "owl", "Owl Counts the Stars"},        {10, "fish", "Fish Blows Bubbles", true},
        {11, "panda", "Panda Packs a Picnic"},     {12, "paints", "Splish Splosh Paints"},
        {13, "bee", "Bee Finds a Flower"},         {14, "robot", "Build a Kind Robot"},
        {15, "piglet", "Piglet's Sunny Farm"},     {16, "whale", "Sing with the Whale", true},
        {17, "pizza", "Pizza for Everyone"},       {18, "fox", "Fox Plays Peekaboo"},
        {19, "ladybird", "How Many Spots?"},       {20, "boat", "Sail Round the Pond"},
    };
    return games;
}

std::string picturePng(const std::string& name) {
    QSvgRenderer drawing(QByteArray::fromStdString(sample("publisher/" + name + ".svg")));
    QImage image(drawing.viewBox().size() * pixelsPerUnit, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    painter.end();

    QBuffer file;
    image.save(&file, "PNG");
    return file.data().toStdString();
}

}  // namespace server
