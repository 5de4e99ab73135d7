// Reads back the Windows resources that mingw-w64's windres compiled from the
// generated resource script, and checks every field the executable carries.
// With VELNORO_RES_FILE set it reads that .res instead: the Windows build's
// test extracts one from the real velnoro.exe.
#include "release.h"
#include "velnoro_version.h"

#include <QFile>
#include <QMap>
#include <QTest>
#include <QXmlStreamReader>

#include <optional>

namespace {

// Takes a compiled .res file apart by hand and compares its icons, version block and manifest with
// the expected values. readResFile cuts the file into records, which initTestCase stores once
// before the other tests run, and find picks one of them by type and name. The version block is a
// tree of nodes, each holding its children, so readVersionNode calls itself; the manifest goes
// through Qt's XML reader. Numbers are little-endian, and records and nodes are padded to four
// bytes, which is why u16, u32 and alignedTo4 serve nearly everything here.
constexpr quint16 RT_ICON = 3;
constexpr quint16 RT_GROUP_ICON = 14;
constexpr quint16 RT_VERSION = 16;
constexpr quint16 RT_MANIFEST = 24;

quint16 u16(const QByteArray &data, qsizetype at)
{
    // The casts to quint8 stop a byte of 0x80 or more from spreading its sign over the high bits
    // where char is signed. The bytes 09 04 give 0x0409.
    return quint16(quint8(data.at(at)) | quint8(data.at(at + 1)) << 8);
}

quint32 u32(const QByteArray &data, qsizetype at)
{
    return quint32(u16(data, at)) | quint32(u16(data, at + 2)) << 16;
}

// "a.b.c.d" as the version block's two numbers: a.b and c.d, 16 bits each.
std::pair<quint32, quint32> fixedVersionOf(const char *dotted)
{
    const QStringList parts = QString::fromLatin1(dotted).split(QLatin1Char('.'));
    // A missing part reads as an empty string and so as 0: "2.5" counts as 2.5.0.0.
    const auto part = [&](int i) { return quint32(parts.value(i).toUInt()); };
    return {part(0) << 16 | part(1), part(2) << 16 | part(3)};
}

qsizetype alignedTo4(qsizetype at)
{
    // Rounds up by adding 3 and clearing the two lowest bits: 5 becomes 8, and 8 stays 8.
    return (at + 3) & ~qsizetype(3);
}

// A NUL-terminated UTF-16 string; moves `at` past the terminator.
QString utf16String(const QByteArray &data, qsizetype &at)
{
    QString text;
    for (; u16(data, at) != 0; at += 2)
        text += QChar(u16(data, at));
    at += 2;
    return text;
}

// A resource type or name: a number, or a string.
struct ResourceId
{
    quint16 number = 0;
    QString name;
    // An id with a name has the number 0, so the name must be empty before the number means
    // anything.
    bool operator==(quint16 n) const { return name.isEmpty() && number == n; }
    bool operator==(const QString &s) const { return name == s; }
};

ResourceId readId(const QByteArray &data, qsizetype &at)
{
    // 0xFFFF announces a number in the next two bytes. Any other value is already the first
    // character of a string, so the string is read from the same position.
    if (u16(data, at) == 0xFFFF) {
        const quint16 number = u16(data, at + 2);
        at += 4;
        return {number, {}};
    }
    return {0, utf16String(data, at)};
}

struct Resource
{
    ResourceId type;
    ResourceId name;
    quint16 language = 0;
    QByteArray data;
};

// A .res file: a sequence of headers, each followed by its data.
QList<Resource> readResFile(const QByteArray &file)
{
    QList<Resource> resources;
    qsizetype at = 0;
    // Another record needs at least the eight bytes of its two sizes.
    while (at + 8 <= file.size()) {
        const quint32 dataSize = u32(file, at);
        const quint32 headerSize = u32(file, at + 4);
        // A second position walks through the header, while `at` stays at its start, from which
        // both sizes are counted.
        qsizetype field = at + 8;
        Resource resource;
        resource.type = readId(file, field);
        resource.name = readId(file, field);
        // The two ids vary in length, so padding follows them before the fields of fixed size.
        field = alignedTo4(field);
        resource.language = u16(file, field + 6);
        resource.data = file.mid(at + headerSize, dataSize);
        // A 32-bit .res opens with an empty record. Leaving it out makes an empty list mean that
        // there are no resources, which initTestCase relies on.
        if (dataSize > 0)
            resources << resource;
        // The data size leaves out the padding: a header of 32 bytes and 5 bytes of data end at
        // 37, and the next record starts at 40.
        at = alignedTo4(at + headerSize + dataSize);
    }
    return resources;
}

// Gives a copy of the first match in file order, whatever its language. If the wanted id has a
// name, its number is ignored.
std::optional<Resource> find(const QList<Resource> &resources, quint16 type, const ResourceId &name)
{
    for (const Resource &resource : resources) {
        if (resource.type == type &&
            (name.name.isEmpty() ? resource.name == name.number : resource.name == name.name))
            return resource;
    }
    return std::nullopt;
}

// One node of a VS_VERSIONINFO tree.
struct VersionNode
{
    QString key;
    quint16 type = 0; // 1: text
    QByteArray value;
    QList<VersionNode> children;

    QString text() const
    {
        QString s = QString::fromUtf16(reinterpret_cast<const char16_t *>(value.constData()),
                                       value.size() / 2);
        // The stored value includes its terminating NUL, which would spoil comparisons. A value of
        // nothing but NULs becomes an empty string.
        while (s.endsWith(QChar(0)))
            s.chop(1);
        return s;
    }
    // The pointer leads into this node's own list, so it is good only while the node lives and its
    // children are not changed.
    const VersionNode *child(const QString &name) const
    {
        for (const VersionNode &node : children) {
            if (node.key == name)
                return &node;
        }
        return nullptr;
    }
};

VersionNode readVersionNode(const QByteArray &data, qsizetype at)
{
    // A node's length covers its header, key, value and all its children, so it also tells where
    // the children stop.
    const qsizetype end = at + u16(data, at);
    const quint16 valueLength = u16(data, at + 2);
    VersionNode node;
    node.type = u16(data, at + 4);
    qsizetype field = at + 6;
    node.key = utf16String(data, field);
    field = alignedTo4(field);
    // Text values give their length in UTF-16 units and others in bytes: a text length of 8 takes
    // 16 bytes, while the 52 of the fixed block stays 52.
    const qsizetype valueBytes = node.type == 1 ? valueLength * 2 : valueLength;
    node.value = data.mid(field, valueBytes);
    field = alignedTo4(field + valueBytes);
    while (field < end) {
        node.children << readVersionNode(data, field);
        // A child's length leaves out the padding after it: one of 30 bytes at 40 ends at 70, and
        // its sibling starts at 72.
        field = alignedTo4(field + u16(data, field));
    }
    return node;
}

QString resourceFile()
{
    // A variable that is set but empty counts as not set.
    const QString chosen = qEnvironmentVariable("VELNORO_RES_FILE");
    return chosen.isEmpty() ? QStringLiteral(VELNORO_TEST_RES_FILE) : chosen;
}

QList<Resource> compiledResources()
{
    QFile file(resourceFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return readResFile(file.readAll());
}

} // namespace

class TestWinResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void iconGroup();
    void fixedVersion();
    void versionStrings();
    void manifest();

private:
    // Filled in initTestCase and only read afterwards, so the tests do not depend on each other's
    // order.
    QList<Resource> resources;
};

void TestWinResources::initTestCase()
{
    resources = compiledResources();
    // A file that could not be opened also ends up here as an empty list. A failure in
    // initTestCase keeps the other tests from running.
    QVERIFY2(!resources.isEmpty(), qPrintable(resourceFile()));
}

void TestWinResources::iconGroup()
{
    const auto group = find(resources, RT_GROUP_ICON, {0, QStringLiteral("MAINICON")});
    QVERIFY(group);
    // Refers to the data inside group, which therefore has to stay in scope for the whole test.
    const QByteArray &dir = group->data;
    QCOMPARE(u16(dir, 0), 0); // reserved
    QCOMPARE(u16(dir, 2), 1); // icons, not cursors
    QCOMPARE(u16(dir, 4), 6);

    QList<int> sizes;
    for (int i = 0; i < 6; ++i) {
        // Six bytes of header, then 14 for each entry: the third one, i = 2, starts at 34.
        const qsizetype entry = 6 + i * 14;
        // The width has a single byte, which cannot hold 256, so 0 stands for it.
        const int width = quint8(dir.at(entry)) == 0 ? 256 : quint8(dir.at(entry));
        const int height = quint8(dir.at(entry + 1)) == 0 ? 256 : quint8(dir.at(entry + 1));
        QCOMPARE(height, width);
        QCOMPARE(u16(dir, entry + 4), 1);  // planes
        QCOMPARE(u16(dir, entry + 6), 32); // bits per pixel
        sizes << width;

        // The last field of an entry is the number of the icon resource that holds its image.
        const auto image = find(resources, RT_ICON, {u16(dir, entry + 12), {}});
        QVERIFY(image);
        // The group repeats the size of each image, and the two must agree.
        QCOMPARE(quint32(image->data.size()), u32(dir, entry + 8));
        if (width == 256) {
            // Stored as PNG, 8-bit RGBA.
            QVERIFY(image->data.startsWith("\x89PNG\r\n\x1a\n"));
            // The width follows the 8-byte signature and the length and type of the first chunk.
            // Its bytes 00 00 01 00, read lowest first, give 0x00010000.
            QCOMPARE(u32(image->data, 16), 0x00010000u); // big-endian 256
            QCOMPARE(int(image->data.at(24)), 8);
            QCOMPARE(int(image->data.at(25)), 6);
        } else {
            // A BITMAPINFOHEADER: 32-bit, height doubled for the AND mask.
            QCOMPARE(u32(image->data, 0), 40u);
            QCOMPARE(int(u32(image->data, 4)), width);
            QCOMPARE(int(u32(image->data, 8)), 2 * width);
            QCOMPARE(u16(image->data, 14), 32);
        }
    }
    // The order of the images in the group does not matter; the expected sizes have to be listed
    // in ascending order.
    std::sort(sizes.begin(), sizes.end());
    QCOMPARE(sizes, QList<int>(VELNORO_ICON_SIZES));
}

void TestWinResources::fixedVersion()
{
    const auto version = find(resources, RT_VERSION, {1, {}});
    QVERIFY(version);
    const VersionNode root = readVersionNode(version->data, 0);
    QCOMPARE(root.key, QStringLiteral("VS_VERSION_INFO"));
    // This is the size of VS_FIXEDFILEINFO, thirteen 32-bit fields, and it makes sure that the
    // offsets below lie within the value.
    QCOMPARE(root.value.size(), 52);
    const QByteArray &fixed = root.value;
    QCOMPARE(u32(fixed, 0), 0xFEEF04BDu);
    const auto [fileHigh, fileLow] = fixedVersionOf(VELNORO_PINNED_FILE_VERSION);
    const auto [productHigh, productLow] = fixedVersionOf(VELNORO_PINNED_PRODUCT_VERSION);
    QCOMPARE(u32(fixed, 8), fileHigh);
    QCOMPARE(u32(fixed, 12), fileLow);
    QCOMPARE(u32(fixed, 16), productHigh);
    QCOMPARE(u32(fixed, 20), productLow);
    QCOMPARE(u32(fixed, 24), 0x3Fu);    // flags mask
    QCOMPARE(u32(fixed, 28), 0u);       // flags
    QCOMPARE(u32(fixed, 32), 0x40004u); // Windows NT, 32-bit API
    QCOMPARE(u32(fixed, 36), 1u);       // application
    QCOMPARE(u32(fixed, 40), 0u);
}

void TestWinResources::versionStrings()
{
    const auto version = find(resources, RT_VERSION, {1, {}});
    QVERIFY(version);
    const VersionNode root = readVersionNode(version->data, 0);

    const VersionNode *stringInfo = root.child(QStringLiteral("StringFileInfo"));
    QVERIFY(stringInfo);
    QCOMPARE(stringInfo->children.size(), 1);
    const VersionNode &table = stringInfo->children.first();
    // The key is the language 0409 and the code page 04E4, which is 1252, in hexadecimal. It must
    // match the Translation pair at the end of this test.
    QCOMPARE(table.key, QStringLiteral("040904E4"));

    // A QMap sorts its keys, so the order in the resource does not matter, while a string too many
    // or too few fails the comparison below.
    QMap<QString, QString> strings;
    for (const VersionNode &entry : table.children)
        strings.insert(entry.key, entry.text());
    QCOMPARE(strings.keys(),
             QStringList({"Comments", "CompanyName", "FileDescription", "FileVersion",
                          "InternalName", "LegalCopyright", "LegalTrademarks", "OriginalFilename",
                          "ProductName", "ProductVersion"}));
    QCOMPARE(strings["Comments"], QStringLiteral("EO - Velnoro"));
    QCOMPARE(strings["ProductName"], QStringLiteral("Velnoro"));
    QCOMPARE(strings["FileVersion"], QStringLiteral(VELNORO_PINNED_FILE_VERSION));
    // The same string is held against two macros, so a version changed in only one of them fails
    // here.
    QCOMPARE(strings["FileVersion"], QStringLiteral(VELNORO_VERSION));
    QCOMPARE(strings["ProductVersion"], QStringLiteral(VELNORO_PINNED_PRODUCT_VERSION));
    QCOMPARE(strings["ProductVersion"], QStringLiteral(VELNORO_PRODUCT_VERSION));
    // Looking up a missing key also gives an empty string; it is the list of keys above that
    // proves this entry is there.
    QCOMPARE(strings["InternalName"], QString());
    QCOMPARE(strings["OriginalFilename"], QString());
    for (const char *chosen :
         {"CompanyName", "FileDescription", "LegalCopyright", "LegalTrademarks"})
        QVERIFY2(!strings[chosen].isEmpty(), chosen);
    QVERIFY(!strings["FileDescription"].contains(QLatin1Char('\n')));

    const VersionNode *varInfo = root.child(QStringLiteral("VarFileInfo"));
    QVERIFY(varInfo);
    const VersionNode *translation = varInfo->child(QStringLiteral("Translation"));
    QVERIFY(translation);
    QCOMPARE(translation->value.size(), 4);
    QCOMPARE(u16(translation->value, 0), 0x0409);
    QCOMPARE(u16(translation->value, 2), 1252);
}

void TestWinResources::manifest()
{
    const auto manifest = find(resources, RT_MANIFEST, {1, {}});
    QVERIFY(manifest);

    QXmlStreamReader xml(manifest->data);
    QMap<QString, QStringList> seen; // element path -> attribute or text values
    // The names of the elements now open, outermost first; joined with slashes they make the keys
    // of `seen`.
    QStringList path;
    QSet<QString> supportedOs;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            path << xml.name().toString();
            const QString where = path.join(QLatin1Char('/'));
            for (const QXmlStreamAttribute &attribute : xml.attributes())
                seen[where + QLatin1Char('@') + attribute.name().toString()]
                    << attribute.value().toString();
            if (xml.name() == QLatin1String("supportedOS"))
                supportedOs << xml.attributes().value(QLatin1String("Id")).toString();
        } else if (xml.isEndElement()) {
            // An element without content also gets an end, so each name added is removed again and
            // the siblings that follow have the right path.
            path.removeLast();
        } else if (xml.isCharacters() && !xml.isWhitespace()) {
            seen[path.join(QLatin1Char('/'))] << xml.text().toString();
        }
    }
    // The loop also stops at malformed XML, and then `seen` would hold only what came before it.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));

    // Values are gathered in lists, so comparing with a list of one also shows that the attribute
    // occurs only once at this path.
    QCOMPARE(seen["assembly/assemblyIdentity@name"],
             QStringList("CompanyName.ProductName.AppName"));
    QCOMPARE(seen["assembly/assemblyIdentity@version"], QStringList("1.0.0.0"));
    QCOMPARE(seen["assembly/description"], QStringList("Your application description."));
    const QString controls = "assembly/dependency/dependentAssembly/assemblyIdentity";
    QCOMPARE(seen[controls + "@name"], QStringList("Microsoft.Windows.Common-Controls"));
    QCOMPARE(seen[controls + "@version"], QStringList("6.0.0.0"));
    const QString level = "assembly/trustInfo/security/requestedPrivileges/requestedExecutionLevel";
    QCOMPARE(seen[level + "@level"], QStringList("asInvoker"));
    QCOMPARE(seen[level + "@uiAccess"], QStringList("false"));
    QCOMPARE(supportedOs,
             QSet<QString>({"{e2011457-1546-43c5-a5fe-008deee3d3f0}",    // Vista
                            "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",    // 7
                            "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",    // 8
                            "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",    // 8.1
                            "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"})); // 10
    const QString settings = "assembly/application/windowsSettings/";
    QCOMPARE(seen[settings + "dpiAware"], QStringList("False"));
    QCOMPARE(seen[settings + "longPathAware"], QStringList("false"));
    QCOMPARE(seen[settings + "activeCodePage"], QStringList("UTF-8"));
}

QTEST_APPLESS_MAIN(TestWinResources)
#include "tst_winresources.moc"
