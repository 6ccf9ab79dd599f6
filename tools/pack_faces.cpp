// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the pictures in assets/ into pixels the program shows without
// decoding: run by the build, it writes one file of raw pixels and a C++
// source that embeds it with a table of where each picture lies.
//
// Each face is stored as the program held it after loading its PNG, at one
// and at two device pixels per pixel, and also already stretched to the key
// it sits on (--stretch FROMxH=TOxH, in pixels at one device pixel per
// pixel), exactly as a key would stretch it when first painted. Rows are
// 4-byte pixels; every picture starts on a 16-byte boundary.
//
// Usage: pack_faces <assets folder> <output folder> [--stretch 44x33=40x29]...
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QTextStream>

#include <cstdio>

namespace {

QSize ParseSize(const QString& text) {
    const QStringList parts = text.split('x');
    return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
}

struct Packed {
    QByteArray pixels;
    QStringList rows;  // the table's lines

    // Appends a picture's pixels and returns "offset, width, height, format".
    QString Add(const QImage& image) {
        while (pixels.size() % 16) pixels.append('\0');
        const qsizetype offset = pixels.size();
        for (int y = 0; y < image.height(); ++y)
            pixels.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
        return QString("%1, %2, %3, %4").arg(offset).arg(image.width()).arg(image.height()).arg(int(image.format()));
    }
};

// The picture as QPixmap loads it on a raster platform: the same pixels and
// format a key held before.
QImage Loaded(const QString& path) {
    const QImage image = QPixmap(path).toImage();
    if (image.isNull() || image.depth() != 32) {
        std::fprintf(stderr, "pack_faces: cannot use %s\n", qPrintable(path));
        std::exit(1);
    }
    return image;
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 3 || (args.size() - 3) % 2) {
        std::fprintf(stderr, "usage: pack_faces <assets folder> <output folder> [--stretch 44x33=40x29]...\n");
        return 2;
    }
    const QDir assets(args[1]);
    const QDir out(args[2]);
    QHash<QSize, QSize> stretch;
    for (int i = 3; i + 1 < args.size(); i += 2) {
        const QStringList sizes = args[i + 1].split('=');
        if (args[i] != "--stretch" || sizes.size() != 2) return 2;
        stretch.insert(ParseSize(sizes[0]), ParseSize(sizes[1]));
    }

    QStringList ids = assets.entryList({"*.png"}, QDir::Files, QDir::Name).replaceInStrings(".png", "");
    for (const QString& face : QDir(assets.filePath("faces")).entryList({"*.png"}, QDir::Files, QDir::Name))
        if (!face.endsWith("@2x.png")) ids << "faces/" + face.chopped(4);

    // What a window reads at start-up lies together, so it takes few pages:
    // the system maps a file in large pages, so the block ends with what a
    // window at one density reads (icon, arrow, stretched faces), beside the
    // program's other constants that start-up reads anyway. Before it come
    // the stretched faces at two densities, and before those what only a
    // key of another size reads.
    struct Pass {
        bool stretched;
        int scale;
        bool faces;
    };
    Packed packed;
    QHash<QString, QString> blocks;  // by "id scale kind"
    for (const Pass pass : {Pass{false, 2, false}, Pass{false, 1, true}, Pass{false, 2, true}, Pass{true, 2, true},
                            Pass{false, 1, false}, Pass{true, 1, true}}) {
        for (const QString& id : ids) {
            if (id.startsWith("faces/") != pass.faces) continue;
            const int scale = pass.scale;
            const QString path = assets.filePath(scale == 2 ? id + "@2x.png" : id + ".png");
            if (scale == 2 && !QFile::exists(path)) continue;
            const QImage art = Loaded(path);
            const QSize key = stretch.value(art.size() / scale);
            const QString name = QString("%1 %2 %3").arg(id).arg(scale).arg(pass.stretched);
            if (!pass.stretched)
                blocks[name] = packed.Add(art);
            else if (key.isValid())
                blocks[name] = packed.Add(art.scaled(key * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
    }
    for (const QString& id : ids) {
        for (int scale : {1, 2}) {
            const QString art = blocks.value(QString("%1 %2 0").arg(id).arg(scale));
            if (art.isEmpty()) continue;
            packed.rows << QString("    {\"%1\", %2, {%3}, {%4}},")
                               .arg(id.section('/', -1))
                               .arg(scale)
                               .arg(art, blocks.value(QString("%1 %2 1").arg(id).arg(scale), "0, 0, 0, 0"));
        }
    }

    QFile bin(out.filePath("face_pixels.bin"));
    QFile source(out.filePath("face_pixels.cpp"));
    if (!bin.open(QIODevice::WriteOnly) || bin.write(packed.pixels) != packed.pixels.size() ||
        !source.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "pack_faces: cannot write to %s\n", qPrintable(args[2]));
        return 1;
    }
    QTextStream cpp(&source);
    cpp << "// Written by tools/pack_faces from the pictures in assets/.\n"
        << "#include \"face_pixels.h\"\n\n#include <iterator>\n\n"
        // The pixels start on pages of their own, so that reading the
        // constants before them maps none of the pictures rarely read.
        << "asm(\".pushsection .rodata.kelvo_face_pixels,\\\"a\\\"\\n.balign 65536\\n.globl kelvo_face_pixels\\n"
        << ".type kelvo_face_pixels, @object\\nkelvo_face_pixels:\\n.incbin \\\"" << QFileInfo(bin).absoluteFilePath()
        << "\\\"\\n.popsection\");\n\n"
        << "namespace kelvo {\n\nconst StoredPicture StoredPictures[] = {\n" << packed.rows.join('\n')
        << "\n};\nconst std::size_t StoredPictureCount = std::size(StoredPictures);\n\n}  // namespace kelvo\n";
    return 0;
}
